/*
 * Works byte by byte and keeps no state: encoding turns a multi-byte UTF-8 character into one
 * escape for each byte, and decoding joins the bytes again without checking that they form valid
 * text.
 */
#include "base/Url.h"

#include <charconv>

#include <fmt/core.h>

namespace tovrane {

namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps a byte above 0x7F from counting as negative where char is signed, so
            // 0xE4 gives "%E4".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // An escape takes three characters: in "a%4" only two are left from the "%" on, so
        // decoding fails.
        if (text.size() - i < 3) return std::nullopt;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Parsing stops at the first character that is no hex digit, so "%4G" ends one short and
        // is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace tovrane
