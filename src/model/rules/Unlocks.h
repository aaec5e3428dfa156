#pragma once

namespace tovrane {

struct GameData;

/// What the player has to earn before the hub offers it.
enum class Feature {
    Ladder,
    Forge,
    Arena,
    Warehouse,
    Dungeon,
    Blessing,
    Rankings,
    Cultivation,
    Acupoints,
    Chaos,
    Pets
};

bool isUnlocked(const GameData& game, Feature feature);

/// A run may start only while there is room for a drop.
bool hasRoomForDrops(const GameData& game);

}  // namespace tovrane
