#pragma once

#include <vector>

#include "pacing/Career.h"

namespace tovrane::pacing {

/// The hard tower's target, and so the longest that a career is followed.
inline constexpr double kMostHours = 200;

/// Prints each median and range beside its target. True when all are met.
bool reportTargets(const std::vector<Career>& careers);

}  // namespace tovrane::pacing
