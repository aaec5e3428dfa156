#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

// Counting and wrapping by characters rather than bytes. Positions and indexes count from 1.

/// The length of the character at byte position `index`: 0 past the end, 1 for a stray byte.
int SubStringGetByteCount(std::string_view str, int index);

/// The number of characters.
int SubStringGetTotalIndex(std::string_view str);

/// The byte position at which character `index` starts; just past the end for a character that is not there.
int SubStringGetTrueIndex(std::string_view str, int index);

/// Characters `startIndex` to `endIndex`, both included. A negative index counts from the end.
std::string SubStringUTF8(std::string_view str, int startIndex, std::optional<int> endIndex = {});

/// The first `totallen` characters in rows of `splitlen` + 1, joined by line breaks.
std::string CutStringUTF8(std::string_view str, int splitlen, int totallen);

/// Wraps every line that ends in a line break; what follows the last one is dropped.
std::string CutStrContentUTF8(std::string_view str, int splitlen);

}  // namespace tovrane
