#pragma once

#include "model/fighters/DuelStep.h"

namespace tovrane::pacing {

/// How long the battle screen takes over each part of a run, in seconds at 60 frames a second.
/// It follows the scripts of `Battle`, `DuelView` and `ClimbView`, and has to be changed with them.
/// Against three runs of `tovrane-drive` with the same draws (82, 157 and 174 s) it was within 0.2 %.
struct BattleTime {
    static constexpr double kFastest = 0.2;
    static constexpr double kTutorial = 0.65;

    double speed = kFastest;

    double opening() const;
    double action(const DuelSteps& steps) const;
    /// Chests, potions and level-ups play alongside and hold nothing up.
    double kill() const;
    double floorChange() const;
};

}  // namespace tovrane::pacing
