#pragma once

#include "base/RandomSource.h"

namespace tovrane {

/// True with the given chance. Always takes one draw, even at chance 0 or 1.
inline bool roll(RandomSource& random, double chance) {
    return random.real() < chance;
}

/// A whole number from 0 to `count` - 1, as a 16-bit draw modulo `count`: the game's drop tables are tuned to this.
inline int drawModulo(RandomSource& random, int count) {
    return random.integer(1, 65535) % count;
}

/// A factor from 0.8 to 1.2.
inline double drawSpread(RandomSource& random) {
    return 0.8 + 0.4 * random.real();
}

}  // namespace tovrane
