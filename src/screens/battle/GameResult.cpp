/*
 * Presents the end of a run and carries out what the player chooses next. `open` stores the result
 * in `result_` and fills the panel from it, and the buttons and pill events later work on that
 * same copy. A revive leads back to the run, `btn_next` to another one, and the other ways out to
 * the hub. Worn items are restored before the game is saved, and the banner shown by `open` is
 * hidden on each way out.
 */
#include "screens/battle/GameResult.h"

#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/Navigator.h"
#include "core/utility.h"
#include "core/widgets/ItemGrid.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Unlocks.h"
#include "platform/actions/Actions.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ListView.h"
#include "screens/battle/BonusTexts.h"
#include "screens/battle/DlgResultTip.h"
#include "screens/battle/ScoreUpload.h"

namespace tovrane {

using Kind = RunResult::Kind;

GameResult::GameResult() : PillPanel("ccs/ResultNode.csb") {
    hide();
    onClick("lose/btn_back", [this] { leaveAfterLoss(); });
    onClick("btn_relive", [this] { relive(); });
    onClick("btn_regret", [this] { regret(); });
    for (const char* shop : {"btn_buy", "btn_buy1"}) onClick(shop, [] { fire(GameEvent::EVENT_SHOW_SHOP_DIALOG); });
    for (const char* back : {"win/btn_back", "return/btn_back"}) onClick(back, [this] { goToHub(); });
    onClick("btn_next", [this] { nextRun(); });
    onClick("btn_sell", [this] { mUIManager->showSellMoreDialog(game()); });

    listen(GameEvent::EVENT_USE_RELIVEITEM, [this] { returnToRun(); });
    // Unlike the panel's own button, the dialog's leaves the player the drops.
    listen(GameEvent::EVENT_USE_REGRETITEM, [this] {
        restoreWornItems(game(), result_);
        hide();
        goToHub();
    });
}

void GameResult::onExit() {
    // Covers the case where the scene goes away without one of the panel's own buttons being used.
    nativeShell::hideBanner();
}

void GameResult::open(RunResult result, double fadeSeconds) {
    result_ = std::move(result);
    showOutcome();
    showLoot();
    setScore();
    setText("lbl_tip", drawResultTip(context().random, result_));
    nativeShell::showBanner();

    const Server& server = mGameWorld->getServer();
    find<Button>("btn_next").setEnabled(server.getBattleNext());
    find<Button>("btn_sell").setEnabled(server.getBattleSell());
    // One missing right is enough for the label: with next allowed and selling not, it shows.
    find("lbl_vip").setVisible(!server.getBattleNext() || !server.getBattleSell());
    showPillCounts();
    // A loss that offers no pills is caught by the first branch and so gets no dialog.
    if (!result_.offersPills()) {
        hideShopItem();
    } else if (result_.kind == Kind::Loss) {
        showLossDialog();
    }

    show();
    // Starts from transparent, so that the fade has something to bring in; `show` alone would
    // display the panel at once.
    setOpacity(0);
    run(act::fadeIn(fadeSeconds));
}

void GameResult::showOutcome() {
    const bool lost = result_.kind == Kind::Loss;
    setPicture("img_title", lost ? "ccs/res/battle/lose-di.png" : "ccs/res/battle/win-di.png");
    find("lose").setVisible(lost);
    find("win").setVisible(result_.kind == Kind::Clear);
    find("return").setVisible(result_.kind == Kind::Retreat);
    setText("lbl_floor", fmt::format("{}层", result_.floor));
}

void GameResult::showLoot() {
    setText("lbl_gold", utility::totalNum(result_.gold) + bonusSuffix(result_.bonus));
    showBonusTips(result_.bonus);

    auto& list = find<ListView>("item_list");
    ItemGrid(list).show(result_.drops);
    // The list is reused from run to run and could otherwise stay scrolled where the last result
    // was left.
    list.jumpToTop();
    find("lbl_empty").setVisible(result_.drops.empty());
}

void GameResult::setScore() {
    // Without a score the text is emptied, or the number from an earlier run would stand beside
    // `lbl_no_score`.
    setText("lbl_score", result_.score ? numberText(*result_.score) : "");
    find("lbl_no_score").setVisible(!result_.score);
    uploadScore(game(), result_);
}

void GameResult::showLossDialog() {
    // `resultTip_` is a weak reference to a child of this panel, so the dialog is created only
    // when there is none alive and is otherwise set up again.
    if (!resultTip_.lock()) resultTip_ = add<DlgResultTip>(hasRelive_).weakSelf<DlgResultTip>();
    resultTip_.lock()->init(game());
}

void GameResult::hideShopItem() {
    Node& pills = find("pills");
    pills.hide();
    // The back button moves into the gap that the hidden pills leave.
    find("lose/btn_back").setPosition(pills.position());
}

void GameResult::leaveAfterLoss() {
    // The warning needs all three: pills on offer, worn items in the result and no `getSafeEquip`.
    // If one is lacking, the player leaves without a question.
    const bool itemsAtStake = !result_.equips.empty() && !mGameWorld->getServer().getSafeEquip();
    if (!result_.offersPills() || !itemsAtStake) return goToHub();
    mUIManager->showCommonTip(whileAlive([this] { goToHub(); }), "警告",
                              "失败离开当前装备将会消失，\nVIP8以上或使用复活丹、后\n悔丹将保留装备，确定离开吗？");
}

void GameResult::relive() {
    if (!spendRevivePill(hasRelive_)) return;
    // The items are back on the hero and saved before the event lets the fight go on.
    returnToRun();
    fire(GameEvent::EVENT_BATTLE_CHARA_RELIVE);
}

void GameResult::regret() {
    spendRegretPill([this] {
        // Runs once the player has acknowledged the pill. Forfeited drops and returned items are
        // saved together by `goToHub`.
        forfeitDrops(game(), result_);
        restoreWornItems(game(), result_);
        goToHub();
    });
}

void GameResult::nextRun() {
    // A full bag keeps the result open, where `btn_sell` can make room.
    if (!hasRoomForDrops(game())) return showTip("身上物品满了。");
    close();
    fire(GameEvent::EVENT_BATTLE_NEXT);
}

void GameResult::returnToRun() {
    restoreWornItems(game(), result_);
    game().save();
    close();
}

void GameResult::close() {
    nativeShell::hideBanner();
    hide();
}

void GameResult::goToHub() {
    nativeShell::hideBanner();
    game().save();
    mGameWorld->navigator().enterHub();
}

}  // namespace tovrane
