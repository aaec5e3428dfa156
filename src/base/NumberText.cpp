/*
 * Turns doubles into short text and back through `<charconv>`, so the player's locale cannot
 * change the decimal point.
 */
#include "base/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tovrane {

std::string numberText(double value) {
    constexpr int kSignificantDigits = 14;
    if (value == 0) return "0";  // Never "-0".
    std::array<char, 32> text{};
    // Fourteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". Sign, point and exponent bring
    // the longest text to 21 characters, within the 32.
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, kSignificantDigits);
    return {text.data(), written.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // `from_chars` stops at the first character it cannot use and accepts "inf" and "nan", hence
    // the tests of the end and of finiteness.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tovrane
