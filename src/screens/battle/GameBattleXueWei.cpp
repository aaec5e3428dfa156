/*
 * Plays the acupoint battle floor by floor through `trial_`, which `init` must have filled before
 * the fight starts. A kill is booked and shown in `onWon`. The last floor's end and a loss both
 * lead to `finish`, which closes the trial and sums up the pills.
 */
#include "screens/battle/GameBattleXueWei.h"

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/SoundManager.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "tables/GameTemplate.h"

namespace tovrane {

GameBattleXueWei::GameBattleXueWei() {
    onClick("btn_abort", [this] { abort(); });
}

void GameBattleXueWei::init(GameData& gData, int kind) {
    GamePanel::init(gData);
    trial_.emplace(gData, context(), mGameWorld->getServer().xiulianLevel(), kind);
    prepareClimb(kScenery);
}

void GameBattleXueWei::onWon() {
    const KillRewards rewards = trial_->bookKill();
    if (rewards.chestDrift) showTip(describePills(1));
    showKill(rewards);
}

void GameBattleXueWei::onEnemyDie() {
    if (trial_->onLastFloor()) {
        mGameWorld->getSoundMgr().stopBackgroundMusic();
        return finish();
    }
    trial_->enterNextFloor();
    appearEnemy();
}

void GameBattleXueWei::finish() {
    // `end` leaves `trial_` in place, because the summary below still reads the pill and its
    // count. With no pills won, only the first sentence remains.
    trial_->end();
    std::string summary = "挑战完成\n\n";
    if (trial_->pillsWon() > 0) summary += describePills(trial_->pillsWon()) + "\n";
    mUIManager->showCommonTip([] { fire(GameEvent::EVENT_XUEWEI_BATTLE_FINISH); }, "", summary, /*nocancle=*/true);
}

std::string GameBattleXueWei::describePills(int count) const {
    return fmt::format("获得 {}x{}", gamedata::data().item.at(trial_->pill()).name, count);
}

}  // namespace tovrane
