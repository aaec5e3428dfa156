#pragma once

namespace tovrane {

struct GameData;
struct RunResult;

/// Offers a run's score to its score board, if it has both, and sends the player's entry once the service accepts it.
/// Nothing shows and nothing is retried; the upload outlives the screen.
void uploadScore(const GameData& game, const RunResult& result);

}  // namespace tovrane
