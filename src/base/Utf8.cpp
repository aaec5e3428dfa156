/*
 * Finds characters by their lead bytes alone, without checking the bytes that follow. Counting and
 * locating both step through the text from its start by that one length rule. Slicing turns
 * character indexes into byte positions with their help, and wrapping is slicing repeated row by
 * row.
 */
#include "base/Utf8.h"

#include <algorithm>

namespace tovrane {

int SubStringGetByteCount(std::string_view str, int index) {
    if (index < 1 || index > std::ssize(str)) return 0;
    const auto lead = static_cast<unsigned char>(str[index - 1]);
    // ASCII, continuation bytes and values from 0xF8 up all count as one byte, so a walk over
    // malformed text still moves forward.
    if (lead < 0xc0 || lead >= 0xf8) return 1;
    if (lead < 0xe0) return 2;
    return lead < 0xf0 ? 3 : 4;
}

int SubStringGetTotalIndex(std::string_view str) {
    int count = 0;
    for (int at = 1; at <= std::ssize(str); at += SubStringGetByteCount(str, at)) ++count;
    return count;
}

int SubStringGetTrueIndex(std::string_view str, int index) {
    int at = 1;
    for (int character = 1; character < index && at <= std::ssize(str); ++character) {
        at += SubStringGetByteCount(str, at);
    }
    return at;
}

std::string SubStringUTF8(std::string_view str, int startIndex, std::optional<int> endIndex) {
    const int count = SubStringGetTotalIndex(str);
    // With five characters, -1 becomes 5 and -2 becomes 4.
    const auto fromFront = [count](int index) { return index < 0 ? count + index + 1 : index; };
    const int first = std::max(fromFront(startIndex), 1);
    const int last = std::min(fromFront(endIndex.value_or(count)), count);
    if (last < first) return {};
    const int begin = SubStringGetTrueIndex(str, first);
    // The slice ends where the next character starts. For character 2 of "aéb", `begin` is 2 and
    // character 3 starts at 4, which gives two bytes.
    return std::string(str.substr(begin - 1, SubStringGetTrueIndex(str, last + 1) - begin));
}

std::string CutStringUTF8(std::string_view str, int splitlen, int totallen) {
    std::string rows;
    // `splitlen` must not be negative, or `start` would not advance. With 4 and a text of 12
    // characters, the rows are 1-5, 6-10 and 11-12.
    for (int start = 1; start <= totallen; start += splitlen + 1) {
        if (start > 1) rows += '\n';
        rows += SubStringUTF8(str, start, start + splitlen);
    }
    return rows;
}

std::string CutStrContentUTF8(std::string_view str, int splitlen) {
    std::string wrapped;
    std::size_t start = 0;
    // Each line carries the break before it, which is what separates the wrapped lines.
    for (auto end = str.find('\n'); end != std::string_view::npos; start = end, end = str.find('\n', end + 1)) {
        // "ab\ncd\n" is cut into "ab" and "\ncd"; the return adds the final break.
        const std::string_view line = str.substr(start, end - start);
        wrapped += CutStringUTF8(line, splitlen, SubStringGetTotalIndex(line));
    }
    return wrapped + '\n';
}

}  // namespace tovrane
