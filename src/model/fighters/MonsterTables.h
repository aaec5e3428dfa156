#pragma once

#include <array>
#include <vector>

#include "model/fighters/Monsters.h"

namespace tovrane {

struct Guardian {
    Area extra;
    int floor;
    int enemyId;
    std::array<int, kDifficultyCount> treasure;  ///< An equipment row for each difficulty; 0 for none.
    StatBlock block;
    ScaledStats hardStats = {};  ///< Replace the block's values above normal difficulty.
    double resistanceFloor = 0;  ///< Times the difficulty: the least of every resistance above normal difficulty.
};

struct RegularMonster {
    int enemyId;
    StatBlock block;
    std::vector<Element> moreElements = {};  ///< Each on an item of its own, since an item has but one.
};

const std::vector<Guardian>& guardians();
const std::vector<RegularMonster>& regularMonsters();

}  // namespace tovrane
