#include "server/http/Fields.h"

#include <algorithm>
#include <charconv>

#include "base/Url.h"

namespace tovrane::server {
namespace {

/// Takes what stands before the first `separator`, and the separator, off `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

template <class Integer>
Integer parseWhole(const std::string& digits, std::string_view name) {
    Integer number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || stop != end)
        throw Rejection(Status::BadRequest, "not a whole number: " + std::string(name));
    return number;
}

}  // namespace

void Fields::read(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view field = takeUntil(encoded, '&');
        const std::string_view name = takeUntil(field, '=');
        auto value = percentDecode(field);
        if (!value) throw Rejection(Status::BadRequest, "a broken escape");
        if (!values_.emplace(name, std::move(*value)).second) throw Rejection(Status::BadRequest, "a repeated field");
    }
}

const std::string& Fields::text(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end() || found->second.empty())
        throw Rejection(Status::BadRequest, "missing: " + std::string(name));
    return found->second;
}

std::int64_t Fields::integer(std::string_view name) const {
    return parseWhole<std::int64_t>(text(name), name);
}

int Fields::id(std::string_view name) const {
    return parseWhole<int>(text(name), name);
}

std::string_view cookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        std::string_view cookie = takeUntil(header, ';');
        while (cookie.starts_with(' ')) cookie.remove_prefix(1);
        if (takeUntil(cookie, '=') == name) return cookie;
    }
    return {};
}

}  // namespace tovrane::server
