#pragma once

#include <variant>

namespace tovrane {

struct GameData;
struct UserData;

/// What the player raises level by level with coins. `Cells` are those of the carried items.
enum class Facility { Cells, Warehouse, Bag, Forge, Blessing };

enum class LevelRefusal { TooFewCoins, AtTheTop };

int levelOf(const UserData& user, Facility facility);
double nextLevelPrice(const UserData& user, Facility facility);

/// Gives the coins paid. The coins are tested before the level.
std::variant<double, LevelRefusal> buyLevel(GameData& game, Facility facility);

}  // namespace tovrane
