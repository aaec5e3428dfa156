#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

/// A number as the player sees it and as digests cover it: at most 14 significant digits, no trailing zeros.
std::string numberText(double value);

/// The finite number that the whole of `text` spells.
std::optional<double> parseNumber(std::string_view text);

}  // namespace tovrane
