#pragma once

#include <utility>

#include "platform/net/CurlTransport.h"

namespace tovrane {

/// Real HTTP on which no virtual time passes: `poll` waits for every reply.
class InstantTransport final : public HttpTransport {
public:
    void send(HttpRequest request, Completion done) override { curl_.send(std::move(request), std::move(done)); }
    void poll() override { curl_.finishAll(); }

private:
    CurlTransport curl_;
};

}  // namespace tovrane
