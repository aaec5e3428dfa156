#pragma once

#include "base/RandomSource.h"
#include "model/player/GameData.h"

namespace tovrane::pacing {

/// Feeds the pet the surplus until its bonds are close. At first it gets anything; once the other three bonds are
/// strong, only what makes it stronger, as other food costs trust.
void raisePet(GameData& game, RandomSource& random, PetData& pet);

}  // namespace tovrane::pacing
