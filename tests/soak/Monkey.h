#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace tovrane {

/// The class names of the scenes, screens, dialogs and rows that were seen.
using Visits = std::set<std::string>;

/// Gives a new installation `steps` random taps, drags, waits and app notices over a stormy network, and checks
/// along the way that nothing honest fails its digest. Throws at the first fault. A seed always plays the same.
void playLikeAMonkey(std::uint64_t seed, int steps, Visits& visits);

}  // namespace tovrane
