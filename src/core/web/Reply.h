#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Json.h"

namespace tovrane {

/// A field of a reply is missing or of the wrong type. The request frame logs it and drops the reply, so a handler
/// that reads all its fields before it changes anything changes nothing.
class MalformedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value inside a reply, valid while the handler runs. Numbers may have arrived as numeric text.
/// A getter given a key reads that member, otherwise the value itself; each throws `MalformedReply`.
class ReplyValue {
public:
    explicit ReplyValue(const Json& json) : json_(&json) {}

    /// A member that is not there is null.
    ReplyValue operator[](std::string_view key) const { return ReplyValue(memberOf(*json_, key)); }
    bool isNull() const;

    double number(std::string_view key = {}) const;
    /// A whole number that fits.
    int integer(std::string_view key = {}) const;
    /// A whole number of the width that the save keeps, as ids are.
    std::int64_t whole(std::string_view key = {}) const;
    UnixTime time(std::string_view key = {}) const;
    std::string text(std::string_view key = {}) const;
    std::vector<ReplyValue> list(std::string_view key = {}) const;
    bool flag(std::string_view key = {}) const;
    /// Whether an object or a list has no members.
    bool isEmpty(std::string_view key = {}) const;

    const Json& json() const { return *json_; }

private:
    const Json& at(std::string_view key) const { return key.empty() ? *json_ : memberOf(*json_, key); }

    const Json* json_;
};

class Reply {
public:
    explicit Reply(const Json& body) : body_(body) {}

    /// Whether `ret` is this number. A text never is.
    bool is(int ret) const;
    bool ok() const { return is(1); }

    ReplyValue body() const { return body_; }
    ReplyValue data() const { return body_["data"]; }

private:
    ReplyValue body_;
};

}  // namespace tovrane
