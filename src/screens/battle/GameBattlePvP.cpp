/*
 * Fights one ladder duel at a fixed speed against a player or, if the challenge carries no player
 * info, a robot. A win uploads the player's entry and a loss uploads nothing; both end in a dialog
 * whose OK fires the finish event. The pay comes separately, from the handler that `settleSpends`
 * registers. That handler works on the game data and the reply alone, so it needs no duel to be
 * open.
 */
#include "screens/battle/GameBattlePvP.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/Pictures.h"
#include "core/TimeManager.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/player/Server.h"
#include "model/save/Encoding.h"

namespace tovrane {
namespace {

constexpr std::string_view kScenery = "image/stage3.jpg";
constexpr std::string_view kRobotFigure = "image/default.png";
constexpr double kSpeed = 0.5;

void showOutcome(std::string text) {
    mUIManager->showCommonTip([] { fire(GameEvent::EVENT_LADDER_BATTLE_FINISH); }, "", std::move(text), true);
}

/// The pay for the positions gained, by the service's word.
std::any updateUserInfoFinished(GameData& game, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) return {};
    const ReplyValue data = reply.data();
    const LadderPromotion promotion{data.number("oldRank"), data.number("newRank"), data.number("yb")};
    // `payPromotion` alters the player's data and returns the coins paid. The save follows at
    // once, before anything is announced.
    const double coins = payPromotion(game, mSerData->data, promotion);
    game.save();

    if (coins > 0) showTip("获得铜币 " + numberText(coins));
    if (promotion.yb > 0) showTip("获得元宝 " + numberText(promotion.yb));
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return {};
}

}  // namespace

GameBattlePvP::GameBattlePvP(LadderChallenge challenge) : challenge_(std::move(challenge)) {
    speed_rate_ = kSpeed;
    onClick("btn_abort", [this] { abort(); });
}

void GameBattlePvP::onInit() {
    // `battle()` throws `std::bad_optional_access` while this is empty, so the duel is built
    // before the stage is prepared.
    battle_.emplace(makeLadderDuel(game(), mGameWorld->getServer().xiulianLevel(), context(), challenge_));
    game().save();

    prepareStage(kScenery);
    const auto& [rank, info] = challenge_;
    const auto hero = info ? heroPictures(info->charId) : std::nullopt;
    // Figure and name fall back separately: a player for whom no hero picture is found gets the
    // robot's figure but keeps the own name.
    enemy_.setOpponent(hero ? hero->figure : kRobotFigure, info ? info->uname : std::string(robotTitle(rank)));
}

void GameBattlePvP::onWon() {
    // In this order the dialog lies above the upload's overlay, so a slow reply keeps nobody waiting.
    updateRankUserInfo();
    showOutcome("挑战成功");
}

void GameBattlePvP::onLost() {
    showOutcome("挑战失败");
}

void GameBattlePvP::updateRankUserInfo() {
    // The entry carries the rank that was challenged, together with the hero as it stands right
    // after the win.
    const PlayerSnapshot entry = PlayerSnapshot::forLadder(mSerData->data.id, game().user,
                                                           mGameWorld->getServer().xiulianLevel(), challenge_.rank);
    web().spend(game(), {.action = "setLadderUInfo",
                         .params = {{"r", mGameWorld->getTimeManager().serverSeconds()}},
                         .info = dumpJson(serialize(entry))});
}

void GameBattlePvP::settleSpends(WebService& web) {
    // The action name must match the one in `updateRankUserInfo`, or the reply to the upload finds
    // no handler.
    web.settleWith("setLadderUInfo", updateUserInfoFinished);
}

BattlePvPView::BattlePvPView(GameData& game, const LadderChallenge& challenge) {
    game.lasttime = now();
    playMusic("battle");
    // The backdrop is added before the panel and therefore lies beneath it.
    addBattleBackdrop(*this, kScenery);
    openPanel<GameBattlePvP>(*this, game, challenge).fadeInAndStart();
}

}  // namespace tovrane
