/*
 * Derives from the stored progress which hub features are open and whether the bag can take a
 * drop. It reads the state and changes nothing.
 */
#include "model/rules/Unlocks.h"

#include "model/player/GameData.h"

namespace tovrane {

bool isUnlocked(const GameData& game, Feature feature) {
    const UserData& user = game.user;
    switch (feature) {
        case Feature::Ladder: return user.max_floor >= 30;
        case Feature::Forge: return user.max_floor >= 40;
        case Feature::Arena: return user.max_floor >= 50;
        case Feature::Warehouse: return user.max_floor >= 60;
        case Feature::Dungeon:
        case Feature::Blessing:
        case Feature::Rankings:
        case Feature::Cultivation:
        case Feature::Acupoints: return user.max_floor >= kTopFloor;
        case Feature::Chaos: return user.castle_clear_cnt > 0 && user.extra_clear_cnt > 0;
        case Feature::Pets: return !game.pets.empty();
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point to
    // a new feature without a case. Such a feature stays locked.
    return false;
}

bool hasRoomForDrops(const GameData& game) {
    return std::ssize(game.user.items) < game.user.get_cnt_equipcell();
}

}  // namespace tovrane
