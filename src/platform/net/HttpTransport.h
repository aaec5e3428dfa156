#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tovrane {

struct HttpRequest {
    std::string url;
    /// The encoded body of a form POST; none for a GET.
    std::optional<std::string> form;
    /// Seconds. An exchange still unfinished after `timeLimit`, or still unconnected after `connectLimit`, fails as a
    /// transport error, and nothing more of it is sent.
    double timeLimit = 30;
    double connectLimit = 5;
};

struct HttpResponse {
    /// Why the exchange failed; none when the server answered, with whatever status.
    std::optional<std::string> transportError;
    int status = 0;
    std::string body;
};

/// Carries requests without blocking. Completions run on the caller's thread, inside `poll`, exactly once for each
/// request, at the latest when its time limit has passed.
class HttpTransport {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpTransport() = default;

    virtual void send(HttpRequest request, Completion done) = 0;
    virtual void poll() = 0;
};

}  // namespace tovrane
