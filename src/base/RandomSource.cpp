/*
 * Draws numbers straight from a 64-bit Mersenne Twister by plain arithmetic, because the results
 * of the standard distributions differ between libraries.
 */
#include "base/RandomSource.h"

#include <algorithm>
#include <string>

#include "base/Failure.h"

namespace tovrane {

double SeededRandom::real() {
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

int SeededRandom::integer(int lowest, int highest) {
    require(lowest <= highest, "a draw from an empty range");
    // Computed in 64 bits, since the full `int` range has 2^32 values. For 1 to 6 the span is 6,
    // and a raw draw of 13 gives 1 + 13 % 6 = 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{highest} - lowest) + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(engine_() % span));
}

std::uint64_t seedFromTime(std::int64_t seconds) {
    std::string digits = std::to_string(seconds);
    std::ranges::reverse(digits);
    // 1700000123 reversed begins with 321000, and one second later with 421000: the fastest digits
    // lead, so launches close together get distant seeds.
    return std::stoull(digits.substr(0, 6));
}

}  // namespace tovrane
