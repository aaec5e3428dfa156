#pragma once

#include "model/rules/Ladder.h"

namespace tovrane {

/// The scene on which ladder fights take place. An approval may come late, when another scene is running.
class LadderHost {
public:
    virtual ~LadderHost() = default;

    /// False while a battle is on.
    virtual bool canFightLadder() const = 0;
    virtual void fightLadder(const LadderChallenge& challenge) = 0;
};

}  // namespace tovrane
