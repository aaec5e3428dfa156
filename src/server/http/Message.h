#pragma once

#include <functional>
#include <string>
#include <variant>

namespace tovrane::server {

enum class Method { Get, Post, Other };

enum class Status : unsigned {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

struct HttpRequest {
    Method method = Method::Get;
    /// The path and the query, as sent.
    std::string target;
    /// The value of the Cookie header.
    std::string cookies = {};
    std::string body = {};
    /// The address that the connection comes from.
    std::string peer = {};
    /// The values of every X-Forwarded-For header, in order, joined by commas.
    std::string forwardedFor = {};
};

struct HttpResponse {
    Status status = Status::Ok;
    std::string body = {};
    const char* contentType = "text/plain; charset=utf-8";
    /// The value of the Set-Cookie header; none when empty.
    std::string setCookie = {};
};

/// Work that may wait for the database, and so must not run on a thread that serves sockets. It never throws.
struct DeferredResponse {
    std::function<HttpResponse()> work;
    /// Work of one kind waits behind its own kind only, and the kinds share the threads by their time, so that a crowd
    /// of requests of one action keeps no player's spend waiting behind them.
    std::string kind = {};
    /// Within a kind, the owners take turns, so that one client's many requests crowd out nobody's.
    std::string owner = {};

    HttpResponse operator()() const { return work(); }
};

using Answer = std::variant<HttpResponse, DeferredResponse>;

}  // namespace tovrane::server
