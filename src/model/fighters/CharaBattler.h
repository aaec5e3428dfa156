#pragma once

#include "model/fighters/Battler.h"

namespace tovrane {

/// The player's fighter. `UserData::makeFighter` gives one that is fully set up.
struct CharaBattler : Battler {
    /// Wears the very items given, not copies, and starts at full HP.
    explicit CharaBattler(ItemList worn = {}) {
        dmgSound = "damage6";
        equips = std::move(worn);
        refillHp();
    }
};

}  // namespace tovrane
