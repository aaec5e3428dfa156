#pragma once

#include <list>
#include <memory>

#include "platform/net/HttpTransport.h"

namespace tovrane {

/// HTTP and HTTPS through libcurl. Cookies are kept in memory and shared by all requests.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void send(HttpRequest request, Completion done) override;
    void poll() override;

    /// Blocks until every request has completed, also those that the completions send.
    void finishAll();

private:
    struct Library;
    struct Transfer;

    std::unique_ptr<Library> library_;
    std::list<Transfer> transfers_;
};

}  // namespace tovrane
