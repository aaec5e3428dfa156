/*
 * Reads and updates score boards in a table with one row for each board and player, so listing a
 * board needs a sort but no grouping.
 */
#include "server/store/Scores.h"

#include "server/store/Sql.h"

namespace tovrane::server {

std::vector<Score> topScores(Sql& sql, const std::string& board, std::int64_t count) {
    // The types after `Score` follow the selected columns and the members of `Score`, in that
    // order, so the three change together.
    return sql.all<Score, std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t>(
        "SELECT player, score, name, hero, head_frame FROM scores WHERE board = ? "
        "ORDER BY score DESC, scored_at, player LIMIT ?",
        board, count);
}

std::optional<std::int64_t> bestScore(Sql& sql, const std::string& board, std::int64_t player) {
    return sql.value<std::int64_t>("SELECT score FROM scores WHERE board = ? AND player = ?", board, player);
}

std::optional<std::string> scoreRecord(Sql& sql, const std::string& board, std::int64_t player) {
    return sql.value<std::string>("SELECT record FROM scores WHERE board = ? AND player = ?", board, player);
}

void keepBestScore(Sql& sql, const std::string& board, const Score& score, const std::string& record,
                   std::int64_t now) {
    // The comparison sits in the statement, so no separate read can go stale: over a stored 500,
    // another 500 changes nothing, `scored_at` included, while 501 replaces the whole row.
    sql.execute(
        "INSERT INTO scores (board, player, score, scored_at, name, hero, head_frame, record) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, "
        "scored_at = excluded.scored_at, name = excluded.name, hero = excluded.hero, "
        "head_frame = excluded.head_frame, record = excluded.record WHERE excluded.score > scores.score",
        board, score.player, score.score, now, score.name, score.hero, score.headFrame, record);
}

}  // namespace tovrane::server
