#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace tovrane {

/// Nothing for a fraction, or for a number that `Whole` cannot hold.
template <std::signed_integral Whole>
std::optional<Whole> wholeNumber(double value) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Whole>::min());
    if (!(value >= kLowest && value < -kLowest) || value != std::trunc(value)) return std::nullopt;
    return static_cast<Whole>(value);
}

/// Whole values are written without a fraction, as "10" rather than "10.0".
inline Json jsonNumber(double value) {
    const auto whole = wholeNumber<std::int64_t>(value);
    return whole ? Json(*whole) : Json(value);
}

}  // namespace tovrane
