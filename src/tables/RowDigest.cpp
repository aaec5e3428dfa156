/*
 * Builds the text that rowDigest hashes: each add appends one column, and finish closes the object
 * and moves the string out, so a RowText serves for one row.
 */
#include "tables/RowDigest.h"

#include <array>
#include <charconv>

namespace tovrane {

void RowText::add(std::string_view column, std::string_view text) {
    addKey(column);
    text_ += '"';
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') text_ += '\\';
        text_ += byte;
    }
    text_ += '"';
}

void RowText::add(std::string_view column, double number) {
    if (number == 0) return;
    addKey(column);
    std::array<char, 32> digits;  // The shortest text of a double has at most 24 characters.
    text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

std::string RowText::finish() && {
    text_ += '}';
    return std::move(text_);
}

void RowText::addKey(std::string_view column) {
    // A written column never ends in an opening brace, so finding one here means that this column
    // is the first.
    if (text_.back() != '{') text_ += ',';
    text_ += '"';
    text_ += column;
    text_ += "\":";
}

}  // namespace tovrane
