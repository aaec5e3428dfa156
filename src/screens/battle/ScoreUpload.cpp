/*
 * Sends a score in two steps: `getMyRank` offers it to a board, and an accepting reply supplies
 * the key under which the player's entry is then stored.
 */
#include "screens/battle/ScoreUpload.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/rules/RunResult.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"

namespace tovrane {
namespace {

void updateRankUserInfo(const std::string& key, const PlayerSnapshot& entry) {
    // `key` is copied, since the reply arrives after this function has returned.
    const auto logOutcome = [key](const Reply& reply) {
        logging::info("the entry for {} was {}", key, reply.ok() ? "stored" : "refused");
    };
    web().post("setRankUInfo1", {{"r", key}}, dumpJson(serialize(entry)), logOutcome, Overlay::None);
}

}  // namespace

void uploadScore(const GameData& game, const RunResult& result) {
    const std::optional<std::string> board = result.rankType();
    if (!result.score || !board) return;

    // Copies: a regret pill may hand the very items back to the player before the reply comes.
    const auto sendEntry = [&game, worn = deepCopy(result.equips)](const Reply& reply) {
        if (!reply.ok()) return;
        const ReplyValue data = reply.data();
        const double score = data["score"].isNull() ? 0 : data.number("score");
        // `game` is held by reference and must live until the reply. The user is thus read at that
        // moment, while `worn` dates from the end of the run; a null score is sent as 0.
        updateRankUserInfo(data.text("key"), PlayerSnapshot::forScoreBoard(mSerData->data.id, game.user, worn, score));
    };
    web().get("getMyRank", {{"r", *board}, {"score", *result.score}}, sendEntry, Overlay::None);
}

}  // namespace tovrane
