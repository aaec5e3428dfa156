/*
 * Sets up the scene in order: backdrop before battle, and `init` before `fadeInAndStart`, whose
 * opening leads straight into the duel.
 */
#include "screens/battle/BattleXueWeiView.h"

#include "core/Globals.h"
#include "model/player/GameData.h"
#include "screens/battle/GameBattleXueWei.h"

namespace tovrane {

void BattleXueWeiView::onEnter() {
    game_.lasttime = now();
    playMusic("battle");
    addBattleBackdrop(*this, GameBattleXueWei::kScenery);

    auto& battle = add<GameBattleXueWei>();
    battle.centerOnScreen();
    battle.init(game_, kind_);
    battle.fadeInAndStart();
}

}  // namespace tovrane
