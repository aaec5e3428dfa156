#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovrane::server {

/// A JSON value held as its text, so that a stored record goes into a reply without being parsed again.
class JsonText {
public:
    /// Names are written as they are, and so must need no escaping.
    using Member = std::pair<std::string_view, JsonText>;

    /// The empty object.
    JsonText() = default;
    JsonText(std::initializer_list<Member> members);
    JsonText(std::integral auto number) : text_(std::to_string(number)) {}
    /// A JSON string. Bytes that are not UTF-8 become replacement characters.
    JsonText(const std::string& text);

    static JsonText boolean(bool flag) { return verbatim(flag ? "true" : "false"); }
    static JsonText object(const std::vector<Member>& members);
    static JsonText list(const std::vector<JsonText>& elements);
    /// `json` must be well formed.
    static JsonText verbatim(std::string json);

    const std::string& text() const { return text_; }

private:
    std::string text_ = "{}";
};

}  // namespace tovrane::server
