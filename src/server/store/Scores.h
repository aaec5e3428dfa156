#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovrane::server {

class Sql;

/// One line of a score board.
struct Score {
    std::int64_t player;
    std::int64_t score;
    std::string name;
    std::int64_t hero;
    std::int64_t headFrame;
};

/// Best first; of equal scores, the one made first.
std::vector<Score> topScores(Sql& sql, const std::string& board, std::int64_t count);

std::optional<std::int64_t> bestScore(Sql& sql, const std::string& board, std::int64_t player);

/// The snapshot that made the player's best score, as JSON.
std::optional<std::string> scoreRecord(Sql& sql, const std::string& board, std::int64_t player);

/// Keeps the score and its record unless the player has one at least as good on that board.
void keepBestScore(Sql& sql, const std::string& board, const Score& score, const std::string& record, std::int64_t now);

}  // namespace tovrane::server
