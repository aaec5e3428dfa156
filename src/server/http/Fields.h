#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/http/Message.h"

namespace tovrane::server {

/// A request that no honest client sends. The reason is logged, so it never quotes the request.
struct Rejection : std::runtime_error {
    Rejection(Status answer, const std::string& reason) : std::runtime_error(reason), status(answer) {}

    Status status;
};

/// The named values of a query or a form. Whatever is missing, repeated or malformed throws a `Rejection`.
class Fields {
public:
    /// Adds the fields of URL-encoded text.
    void read(std::string_view encoded);

    bool has(std::string_view name) const { return values_.contains(name); }
    const std::string& text(std::string_view name) const;
    /// A whole number in plain decimal digits.
    std::int64_t integer(std::string_view name) const;
    /// The same, within the range of table ids.
    int id(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// The value of one cookie in a Cookie header; empty when it is not there.
std::string_view cookieValue(std::string_view header, std::string_view name);

}  // namespace tovrane::server
