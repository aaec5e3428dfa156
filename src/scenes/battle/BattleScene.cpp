/*
 * Ties the battle screen to the game's events for as long as the scene is shown. Entering
 * subscribes and starts a run, EVENT_BATTLE_NEXT starts another with the same area and difficulty,
 * and leaving lets the screen finish its battle.
 */
#include "scenes/battle/BattleScene.h"

#include "core/Globals.h"
#include "model/player/GameData.h"
#include "screens/battle/DuelView.h"
#include "screens/battle/GameMain.h"
#include "screens/economy/GameShop.h"

namespace tovrane {
namespace {

// Called from the constructor's initialiser list, because main_ is a reference and has to be bound
// there; the backdrop is therefore added before the screen.
GameMain& addBackdropAndRunScreen(Node& scene, GameData& game, Area extra) {
    addBattleBackdrop(scene, extra == Area::Chaos ? "image/stage2.jpg" : "image/stage1.png");
    GameMain& main = scene.add<GameMain>(game);
    main.centerOnScreen();
    return main;
}

}  // namespace

BattleScene::BattleScene(GameData& gData, Area extra, Difficulty mode)
    : BaseScene("BattleScene"),
      game_(gData),
      extra_(extra),
      mode_(mode),
      main_(addBackdropAndRunScreen(*this, gData, extra)) {}

void BattleScene::onEnter() {
    const auto listen = [this](std::string_view eventName, auto listener) {
        keep(mEvent->subscribe(eventName, [listener](const Event&) { listener(); }));
    };
    listen(GameEvent::EVENT_SHOW_SHOP_DIALOG, [this] { showShopDialog(); });
    listen(GameEvent::EVENT_BATTLE_CHARA_RELIVE, [this] { main_.onCharaRelive(); });
    listen(GameEvent::EVENT_LEAVE_GAME, [this] { main_.onBackBattle(); });
    listen(GameEvent::EVENT_REENTER_GAME, GameMain::onStartBattle);
    listen(GameEvent::EVENT_BATTLE_NEXT, [this] { startRun(); });
    // Comes after the subscriptions, so that an event fired while the run is set up already finds
    // its listener.
    startRun();
}

void BattleScene::onExit() {
    main_.onFinishBattle();
}

void BattleScene::startRun() {
    game_.lasttime = now();
    main_.initBattle(extra_, mode_);
}

void BattleScene::showShopDialog() {
    openPanel<GameShop>(*this, game_, ShopTab::Materials).setZ(kShopZ);
}

}  // namespace tovrane
