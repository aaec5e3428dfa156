#pragma once

#include <array>
#include <limits>

#include "pacing/Scout.h"

namespace tovrane::pacing {

/// Looking at the result, tending the items and the pet, and starting again.
inline constexpr double kMenuSecondsPerRun = 20;
inline constexpr int kEarlyFloor = 30;

/// Both are infinite for one that was never reached.
struct Milestone {
    double runs = std::numeric_limits<double>::infinity();
    double hours = std::numeric_limits<double>::infinity();
};

struct Career {
    int firstRunFloor = 0;
    Milestone earlyFloor;
    std::array<Milestone, kStages.size()> clears;
};

/// Plays a new game until every stage is cleared or the hours are up. The player lives on drops and one pet: no
/// premium currency, gifts, achievements, cultivation or acupoints.
Career playCareer(const TempData& tables, std::uint64_t seed, double mostHours);

}  // namespace tovrane::pacing
