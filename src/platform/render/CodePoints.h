#pragma once

#include <string_view>

namespace tovrane {

inline constexpr char32_t kMalformedCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A byte that starts no valid one is taken alone.
char32_t takeCodePoint(std::string_view& text);

}  // namespace tovrane
