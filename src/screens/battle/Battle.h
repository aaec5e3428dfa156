#pragma once

#include <memory>

#include "core/animate/AnimatePlayer.h"
#include "model/fighters/DuelStep.h"

namespace tovrane {

class FighterFrame;

/// Turns what a duel has resolved into the script that shows it on the two frames.
struct Battle {
    FighterFrame& chara;
    FighterFrame& enemy;

    /// The script of one action. Every duration but the lunge's and the recoil's is multiplied by `speed_rate`.
    std::shared_ptr<SequenceAnimate> script(const DuelSteps& action, double speed_rate) const;
};

}  // namespace tovrane
