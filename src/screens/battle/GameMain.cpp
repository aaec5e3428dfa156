/*
 * Passes new runs and revives to the run screen, and begins the battle freeze when the player goes
 * away: on leaving the foreground in any case, on leaving the scene only while a run is being
 * fought.
 */
#include "screens/battle/GameMain.h"

#include "core/BattleFreeze.h"
#include "core/Globals.h"
#include "model/player/GameData.h"
#include "screens/battle/GameBattle.h"

namespace tovrane {

GameMain::GameMain(GameData& game) : game_(game), battle_(add<GameBattle>()) {}

void GameMain::initBattle(Area extra, Difficulty mode) {
    playMusic(extra == Area::Tower ? "battle" : "dungeon");
    battle_.init(game_, extra, mode);
    battle_.fadeInAndStart();
}

void GameMain::onCharaRelive() {
    battle_.reliveChara();
}

void GameMain::onBackBattle() const {
    // `onFinishBattle` comes through here too, so neither path freezes a player still in the
    // tutorial.
    if (game_.tutorial_ended) battleFreeze::begin();
}

void GameMain::onStartBattle() {
    battleFreeze::lift();
}

void GameMain::onFinishBattle() const {
    if (battle_.fighting()) onBackBattle();
}

}  // namespace tovrane
