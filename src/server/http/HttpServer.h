#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/http/Message.h"

namespace tovrane::server {

struct HttpOptions {
    std::string address;
    std::uint16_t port = 0;
    unsigned networkThreads = 1;
    unsigned workerThreads = 1;
    /// How long a client may take to send a whole request, or to take a whole response.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    /// File descriptors left to the rest of the process. Connections may use all others: beyond that, each new one
    /// closes the one that has waited longest for a request, so that a crowd of idle connections shuts nobody out.
    std::size_t reservedDescriptors = 64;
    /// What the answers that clients have yet to take may hold together. Beyond it, the connection whose answer has
    /// waited longest is closed, so that clients who ask and never read cannot take the memory of the process.
    std::size_t unsentAnswerBytes = std::size_t{64} << 20;
};

/// An HTTP/1.1 server. No socket is ever waited on, so a slow client costs only its own connection.
class HttpServer {
public:
    /// Called on any network thread; must neither block nor throw.
    using Handler = std::function<Answer(const HttpRequest&)>;

    HttpServer(const HttpOptions& options, Handler handler);
    /// Deferred work that has begun is finished and answered; the rest is turned away.
    ~HttpServer();

    /// "http://address:port/"
    std::string url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

/// Whether only this machine can reach `address`. Throws when it is not an IP address.
bool isLoopback(const std::string& address);

}  // namespace tovrane::server
