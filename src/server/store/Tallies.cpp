#include "server/store/Tallies.h"

#include "server/store/Sql.h"

namespace tovrane::server {

std::int64_t countUp(Sql& sql, const Tally& tally, std::int64_t item) {
    // A new day reuses the row of the last, so the table does not grow with time.
    return sql
        .value<std::int64_t>(
            "INSERT INTO tallies (player, kind, item, day, times) VALUES (?, ?, ?, ?, 1) "
            "ON CONFLICT (player, kind, item) DO UPDATE SET day = excluded.day, "
            "times = CASE WHEN tallies.day = excluded.day THEN tallies.times + 1 ELSE 1 END RETURNING times",
            tally.player, static_cast<std::int64_t>(tally.kind), item, tally.day)
        .value();
}

std::vector<std::int64_t> countedItems(Sql& sql, const Tally& tally) {
    return sql.all<std::int64_t, std::int64_t>(
        "SELECT item FROM tallies WHERE player = ? AND kind = ? AND day = ? ORDER BY item", tally.player,
        static_cast<std::int64_t>(tally.kind), tally.day);
}

}  // namespace tovrane::server
