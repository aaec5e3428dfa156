/*
 * Ties the hub's controls and layout events to the panels they open, and runs the hub's side of
 * trials and ladder battles. wirePanels registers the handlers, which run later on a tap or an
 * event. Most panels are simply opened; the equipment, forge, enchanting and warehouse panels also
 * get a finish event, upon which the hub saves, removes them and refreshes its gold. For the
 * ladder, openLadder and fightLadder each keep a weak handle that ladderBattleFinish uses to take
 * the battle away and set the ladder up again.
 */
#include <cmath>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/BattleFreeze.h"
#include "core/Globals.h"
#include "core/TimeManager.h"
#include "model/player/GameData.h"
#include "model/rules/Inventory.h"
#include "model/rules/Unlocks.h"
#include "scenes/hub/MainScene.h"
#include "screens/battle/BattleSelectMode.h"
#include "screens/battle/GameBattlePvP.h"
#include "screens/battle/ProtectPanel.h"
#include "screens/economy/Achievement.h"
#include "screens/economy/DailyTask.h"
#include "screens/economy/GameBank.h"
#include "screens/economy/GameInvite.h"
#include "screens/economy/GameLadder.h"
#include "screens/economy/GameLottery.h"
#include "screens/economy/GameRank.h"
#include "screens/economy/GameSetting.h"
#include "screens/economy/GameShop.h"
#include "screens/economy/GameVip.h"
#include "screens/economy/QQqunfl.h"
#include "screens/economy/Qirifl.h"
#include "screens/economy/Xinshoufl.h"
#include "screens/growth/GameBag.h"
#include "screens/growth/GameEnchant.h"
#include "screens/growth/GameEquip.h"
#include "screens/growth/GameForge.h"
#include "screens/growth/GameHero.h"
#include "screens/growth/GamePet.h"
#include "screens/growth/GameWarehouse.h"
#include "screens/growth/GameXiuLian.h"
#include "screens/growth/GameXueWei.h"
#include "screens/growth/HeadFrame.h"

namespace tovrane {

template <class Panel>
void MainScene::opens(std::string_view control) {
    layout_.onClick(control, [this] { openPanel<Panel>(*this, game_); });
}

template <class Panel>
std::function<void()> MainScene::openerUntil(std::string_view finishEvent, std::function<void()> beforeSaving) {
    // The closure keeps the view and not its characters, so the event's name has to outlive the
    // handler.
    return [this, finishEvent, beforeSaving = std::move(beforeSaving)] {
        Panel& panel = openPanel<Panel>(*this, game_);
        // The hook is copied into the listener, not moved, because the same opener runs again at
        // the next tap and needs it then too.
        panel.listen(finishEvent, [this, &panel, beforeSaving] {
            // Runs ahead of the save so that whatever it changes in the game is part of what is
            // written.
            if (beforeSaving) beforeSaving();
            game_.save();
            panel.removeFromParent();
            onRefreshGold();
        });
    };
}

void MainScene::wirePanels() {
    // Trials.
    layout_.onClick("btn_battle", [this] { chooseArea(Area::Tower); });
    layout_.onClick("btn_extra", [this] { chooseArea(Area::Dungeon); });
    layout_.onClick("btn_area", [this] { chooseArea(Area::Arena); });
    layout_.onClick("btn_chaos", [this] { chooseArea(Area::Chaos); });

    // Equipment.
    const auto initEquip =
        openerUntil<GameEquip>(GameEvent::EVENT_FINISH_EQUIP, [this] { reset_item_isnew(game_.user); });
    // The button and the event share one opener, so the item marks are reset before the save
    // whichever of them opened the panel.
    layout_.onClick("btn_equip", initEquip);
    layout_.listen(GameEvent::EVENT_OPEN_EQUIP_VIEW, initEquip);
    layout_.onClick("btn_forge", openerUntil<GameForge>(GameEvent::EVENT_FINISH_FORGE));
    layout_.onClick("btn_qifu", openerUntil<GameEnchant>(GameEvent::EVENT_FINISH_WITCH));
    layout_.onClick("btn_ware", openerUntil<GameWarehouse>(GameEvent::EVENT_FINISH_WAREHOUSE));
    opens<GameBag>("btn_bag");

    // The hero.
    layout_.find("img_hero").onTap([this] { openPanel<GameHero>(*this, game_); });
    layout_.find("img_head").onTap([this] { openPanel<HeadFrame>(*this, game_); });
    opens<GamePet>("btn_pet");
    opens<GameXueWei>("btn_archive");
    opens<GameXiuLian>("btn_xiulian");

    // Spending and rewards.
    opens<Achievement>("btn_chengji");
    opens<DailyTask>("btn_renwu");
    opens<GameVip>("btn_vip");
    opens<GameLottery>("btn_lottery");
    opens<GameBank>("btn_bank");
    opens<GameSetting>("btn_setting");
    layout_.onClick("btn_shop", [this] { showShopDialog(); });
    layout_.listen(GameEvent::EVENT_SHOW_SHOP_DIALOG, [this] { showShopDialog(); });

    // Other players.
    opens<GameInvite>("btn_yaoqing");
    opens<QQqunfl>("btn_qqfl");
    opens<Qirifl>("btn_7day");
    opens<Xinshoufl>("btn_xinshou");
    opens<GameRank>("btn_rank");
    layout_.onClick("btn_ladder", [this] { openLadder(); });
    layout_.listen(GameEvent::EVENT_LADDER_BATTLE_FINISH, [this] { ladderBattleFinish(); });
}

void MainScene::showShopDialog() {
    openPanel<GameShop>(*this, game_).setZ(kShopZ);
}

void MainScene::openProtectPanel() {
    // A panel still in the scene is set up again instead of being covered by a second one. It is
    // found by the name given on the line below, so the two names must agree.
    if (auto* kept = tryFind<ProtectPanel>("protectpanel")) return kept->init(game_);
    openPanel<ProtectPanel>(*this, game_).setName("protectpanel");
}

void MainScene::openLadder() {
    // Opening the ladder again replaces the handle, so a finished battle refreshes the latest
    // ladder.
    gameladder_ = openPanel<GameLadder>(*this, game_).weakSelf<GameLadder>();
}

bool MainScene::canFightLadder() const {
    return !holdsBattle(*this);
}

void MainScene::fightLadder(const LadderChallenge& challenge) {
    battleview_ = add<BattlePvPView>(game_, challenge).weakSelf();
}

void MainScene::ladderBattleFinish() {
    // Each handle is tested on its own: the battle goes away even if the ladder was closed
    // meanwhile, and the ladder is set up again even if the battle view is already gone.
    if (const auto view = battleview_.lock()) view->removeFromParent();
    if (const auto ladder = gameladder_.lock()) ladder->init(game_);
}

void MainScene::chooseArea(Area extra) {
    if (battleFreeze::awaitsClock()) {
        // Nothing opens yet: the area is kept and the clock is asked for. A second tap in the
        // meantime overwrites the first, so one area at most is waiting.
        areaAwaitingClock_ = extra;
        return mGameWorld->getTimeManager().syncTime();
    }
    // The freeze is judged before the room for drops, so a frozen player sees the countdown and
    // not the tip about a full bag.
    if (chechBattleExcept() > 0) return;
    if (!hasRoomForDrops(game_)) return showTip("身上物品满了。");
    openPanel<BattleSelectMode>(*this, game_, extra);
}

double MainScene::chechBattleExcept() {
    const double milliseconds = battleFreeze::millisecondsLeft();
    if (milliseconds <= 0) return 0;
    // Whole seconds, rounded down: 2500 ms left gives 2, both in the tip and as the result.
    const double left = std::floor(milliseconds / 1000);
    showTip(fmt::format("战斗检测异常，冻结操作倒计时{}秒", numberText(left)));
    return left;
}

}  // namespace tovrane
