#pragma once

#include <cstdint>
#include <vector>

namespace tovrane::server {

class Sql;

/// The numbers are stored.
enum class TallyKind : std::int64_t { Achievement = 1, HeadFrame = 2, Chest = 3, ShopItem = 4, PetCell = 5 };

/// How often a player has bought or claimed each row of one table: on one day, or ever.
struct Tally {
    static constexpr std::int64_t kEver = 0;

    std::int64_t player;
    TallyKind kind;
    std::int64_t day = kEver;
};

/// Counts `item` once more and returns the new count.
std::int64_t countUp(Sql& sql, const Tally& tally, std::int64_t item);

/// The items counted at least once, in ascending order.
std::vector<std::int64_t> countedItems(Sql& sql, const Tally& tally);

}  // namespace tovrane::server
