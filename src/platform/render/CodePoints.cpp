/*
 * Decodes UTF-8 one character at a time, taking bytes off the front of the caller's view.
 */
#include "platform/render/CodePoints.h"

#include <bit>

namespace tovrane {

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 0x82 0xAC has three, and its payload bits join to
    // 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    const auto following = static_cast<std::size_t>(length - 1);
    if (length == 1 || length > 4 || following > text.size()) return kMalformedCharacter;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kMalformedCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return kMalformedCharacter;
    // Only a valid character takes its following bytes along; otherwise they are read again as
    // leads.
    text.remove_prefix(following);
    return character;
}

}  // namespace tovrane
