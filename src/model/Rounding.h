#pragma once

#include <cmath>

namespace tovrane {

/// The nearest whole number, halves away from zero. Never -0, which would print as "-0" and flip the sign of a ratio.
inline double nearest(double value) {
    return std::round(value) + 0.0;
}

/// The nearest hundredth.
inline double rounder(double value) {
    return nearest(value * 100) / 100;
}

}  // namespace tovrane
