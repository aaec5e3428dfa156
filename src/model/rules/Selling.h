#pragma once

#include <optional>

#include "model/items/EquipItem.h"

namespace tovrane {

struct GameData;
struct UserData;

inline constexpr int kBatchSize = 30;

/// Sells a carried item and gives the coins; nothing for a locked one.
std::optional<double> sellItem(GameData& game, ItemPtr item);

/// The first carried items up to `highestRank` that are neither upgraded nor locked nor materials.
ItemList selectBatch(const UserData& user, int highestRank);
double sellPriceOf(const ItemList& items);
/// Gives the coins. The whole batch counts as one sale, and towards no daily task.
double sellBatch(GameData& game, ItemList batch);

}  // namespace tovrane
