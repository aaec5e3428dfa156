#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/RandomSource.h"

namespace tovrane::server {

/// Draws that every instance can repeat from the same facts, so that an offer need not be stored.
inline SeededRandom repeatableDraws(std::initializer_list<std::int64_t> facts) {
    constexpr std::uint64_t kLargePrime = 1'000'000'007;
    std::uint64_t seed = 0;
    for (const std::int64_t fact : facts) seed = seed * kLargePrime + static_cast<std::uint64_t>(fact);
    return SeededRandom(seed);
}

}  // namespace tovrane::server
