/*
 * Plays whole battles from the hub: starting a run, climbing, losing, reviving, retreating,
 * clearing the top floor and sweeping. `BattleTest` arms a hero who kills at one blow, so that a
 * test can steer a run by waiting for a floor and then aborting it, or by moving the run to the
 * top floor. What must outlast a run is checked on the saved game or after `restart()`, and what
 * must reach the service on the requests that the test network recorded. Speeds are compared by
 * counting frames.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "core/Globals.h"
#include "core/animate/AnimateManager.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ListView.h"
#include "support/PlayTest.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class BattleTest : public PlayTest {
protected:
    /// In the hub, with every area and difficulty of the tower open, and a weapon that fells anything at one blow.
    BattleTest() {
        // The hub is entered again at the end, after the records and the weapon are set, so that a
        // test begins in a hub opened with them.
        play->hub();
        user().max_floor = kTopFloor;
        EquipItem blade{.name = "blade", .pos = Slot::Weapon};
        blade.damage = blade.hit = blade.speed = blade.max_hp = 1e7;
        blade.ignorearmor = blade.ignoreresist = true;
        blade.drop_up = 9;
        user().equips = {stamped(blade)};
        enterHub();
    }

    void startRun(std::string_view area = "btn_battle", std::string_view mode = "btn_normal") {
        play->tap(area);
        play->tap(mode);
        play->until("txt_floor");
    }

    void climbTo(int floor) {
        // The floor is compared for equality, so ask for one that the run has not passed yet;
        // otherwise the wait cannot end well.
        play->until([&] { return user().floor == floor; }, "the floor");
    }

    void abortRun() {
        play->tap("btn_abort");
        play->tap("btn_ok");
        play->until("lose");
    }

    /// A dungeon run lost on floor 3 with two drops; the loss dialog is open.
    void loseInTheDungeon() {
        startRun("btn_extra");
        climbTo(3);
        abortRun();
        // A fatal assertion leaves this helper but not the test that called it, which goes on with
        // its next line.
        ASSERT_THAT(user().equips, IsEmpty());
    }

    /// The next kill is booked as the one of the top floor.
    void clearRun() {
        // The floor is moved while the run goes on, so a test reaches the win dialog without
        // fighting its way up. Call it only after `startRun`.
        user().floor = kTopFloor;
        play->until("win");
    }

    /// From the first action to the second floor.
    int framesOfFirstFloor() {
        // Counting begins when the battle's player exists, which keeps the opening of the scene
        // out of the measure. The run must still be on floor 1, or the count is zero.
        play->until([] { return mGameWorld->getAnimateManager().getPlayer("battle") != nullptr; }, "the first action");
        int frames = 0;
        for (; user().floor == 1; ++frames) play->frame();
        return frames;
    }
};

using FirstRunTest = PlayTest;

// Built on the plain `PlayTest`, because the weapon that `BattleTest` hands out would keep this
// run from being lost.
TEST_F(FirstRunTest, HasNoControlsAndEndsInTheHubWithItsProgressSaved) {
    play->hub();
    game().tutorial_ended = false;
    play->tap("btn_battle");
    play->tap("btn_normal");
    play->tap("btn_ok");
    play->until("txt_floor");
    EXPECT_EQ(audio.music, "music/bgm/battle.mp3");
    for (const char* control : {"btn_abort", "btn_speed", "btn_speed1", "btn_shuxing"}) {
        EXPECT_FALSE(play->visible(control)) << control;
    }
    // The tutorial counts as ended only once the player is back in the hub; during the run the
    // saved flag is still false.
    EXPECT_FALSE(saved().tutorial_ended);

    play->until("lose");
    const int reached = user().floor;
    EXPECT_EQ(play->text("lbl_floor"), std::to_string(reached) + "层");
    EXPECT_FALSE(play->visible("btn_relive"));
    play->tap("btn_back");
    play->until("MainScene");

    const GameData state = saved();
    EXPECT_TRUE(state.tutorial_ended);
    // The floor on which the hero fell is shown as reached but not recorded: a loss on floor 7
    // shows 7 and books 6.
    EXPECT_EQ(state.user.max_floor, reached - 1);
    EXPECT_GT(state.user.gold, 0);
    EXPECT_EQ(state.user.getDailyTask(DailyTaskKind::TowerRun)->cnt, 1);
    EXPECT_EQ(mGameWorld->getAnimateManager().getPlayer("battle"), nullptr);
}

TEST_F(BattleTest, HardOpensOnlyInAMasteredTowerOrDungeon) {
    user().max_floor1 = 99;
    user().max_floor2 = kTopFloor;
    // `btn_area` stays shut although its record is at the top, and `btn_extra` because 99 falls
    // short. `btn_battle` has to come last, since its hard mode really starts a run and leaves the
    // choice of modes behind.
    for (const auto& [area, open] : {std::pair{"btn_extra", false}, {"btn_area", false}, {"btn_battle", true}}) {
        play->tap(area);
        EXPECT_EQ(play->visible("btn_hard/sp_tip"), open) << area;
        EXPECT_EQ(play->visible("btn_sweep"), open) << area;
        play->tap("btn_hard");
        play->frame();
        ASSERT_EQ(play->visible("BattleScene"), open) << area;
        if (!open) play->tap("btn_back");
    }
}

TEST_F(BattleTest, TheStatSheetOfAHeroWithEveryStatStaysOnAShortScreen) {
    // The size is an option of the start, so it takes a restart to apply.
    options.size = Size{640, 960};
    restart();
    play->hub();
    user().equips = {stamped(withEveryStat({.name = "loaded", .pos = Slot::Weapon}))};
    startRun();
    // The sheet is up only while the button is held, so it is measured before the release.
    play->press("btn_shuxing");
    const Rect sheet = play->control("img_shuxing").worldBox();
    const Rect screen = Rect({}, screenSize()).grown(1);
    // Two opposite corners are enough to place an upright rectangle inside another. The screen is
    // grown by one unit to forgive rounding.
    EXPECT_TRUE(screen.contains(sheet.origin()) && screen.contains({sheet.right(), sheet.top()}));
    play->release();
}

TEST_F(BattleTest, AHeroWithNothingWornIsOfferedTheEquipmentScreen) {
    user().equips.clear();
    play->tap("btn_battle");
    play->tap("btn_normal");
    play->tap("btn_equip");
    EXPECT_TRUE(play->visible("item_list"));
    play->tap("btn_back");
    EXPECT_TRUE(play->visible("btn_normal"));
}

TEST_F(BattleTest, ALossIsSavedAtOnceAndLeavingAsksFirst) {
    // The calls to the advertisements are recorded under this system, so it is set before the run
    // that should cause them.
    bridge.phone = OperatingSystem::Android;
    loseInTheDungeon();
    EXPECT_THAT(bridge.calls, ElementsAre("AppActivity.openBannerAdView", "AppActivity.openInterstitialAdView"));
    EXPECT_THAT(saved().user.equips, IsEmpty());
    // Lost on floor 3, so floor 2 is the record.
    EXPECT_EQ(saved().user.max_floor1, 2);

    // The first tap closes the loss dialog and the second is the panel's own button beneath it,
    // which asks for confirmation before the scene is left.
    play->tap("btn_back");
    play->tap("lose/btn_back");
    EXPECT_EQ(play->text("lbl_title"), "警告");
    play->tap("btn_ok");
    play->until("MainScene");
    EXPECT_EQ(bridge.calls.back(), "AppActivity.closeBannerAdView");
    EXPECT_EQ(user().items.size(), 2u);
}

TEST_F(BattleTest, OneReviveIsSharedByThePanelAndItsDialog) {
    for (const bool fromDialog : {true, false}) {
        // Tops the stock up to exactly two whatever is left: the second round starts with one pill
        // and gets one more. One is used per round, and the other shows that the second revive is
        // refused for the rule, not for want of a pill.
        game().addShopItem(kRevivePill, 2 - user().shopItemCount(kRevivePill));
        // The second loss of a round takes the worn items for good, so the list is copied here and
        // put back before the next round.
        const ItemList worn = user().equips;
        loseInTheDungeon();
        if (!fromDialog) play->tap("btn_back");
        play->tap("btn_relive");
        EXPECT_FALSE(play->visible("lose"));
        EXPECT_EQ(saved().user.equips.size(), 1u);
        EXPECT_EQ(saved().user.shopItemCount(kRevivePill), 1);

        climbTo(4);
        abortRun();
        // The one item is the drop of floor 3, won after the revive; the two drops from before it
        // are not listed again.
        EXPECT_TRUE(play->visible("item_list/item[1]"));
        EXPECT_FALSE(play->visible("item_list/item[2]"));
        // Reading the tips empties them, so the check below sees just the two refusals, one from
        // the dialog and one from the panel.
        play->tips();
        play->tap("btn_relive");
        play->tap("btn_back");
        play->tap("btn_relive");
        EXPECT_THAT(play->tips(), ElementsAre("一场战斗只能使用一次复活丹", "一场战斗只能使用一次复活丹"));
        EXPECT_EQ(play->text("lbl_relive"), "1");

        user().equips = worn;
        play->hub();
    }
}

TEST_F(BattleTest, AMissingPillIsBoughtWithoutLeavingTheLoss) {
    enterHubWithYb(90);
    loseInTheDungeon();
    play->tap("btn_relive");
    EXPECT_EQ(play->text("lbl_content"), "复活丹不足，确定前往\n商城购买吗？");
    play->tap("btn_ok");
    // The purchase happens in the shop opened over the loss. Both counters, the dialog's and the
    // panel's, must follow it before the revive is tapped again.
    play->tap("list/item[1]/btn_buy");
    play->tap("btn_back");
    EXPECT_EQ(play->text("lbl_relive"), "1");
    EXPECT_EQ(play->text("lose/lbl_relive"), "1");
    play->tap("btn_relive");
    climbTo(4);
}

TEST_F(BattleTest, TheLootLiesInTheMiddleOfItsWellEvenInAShortRow) {
    const ItemList worn = user().equips;
    for (const bool oneRow : {true, false}) {
        user().items.clear();
        user().equips = worn;
        play->hub();
        startRun();
        // Two rows, of which the second is short; or one short row.
        const auto enough = [&](std::size_t drops) { return oneRow ? drops > 0 : drops > 4 && drops % 4 != 0; };
        // The run is stopped by the number of drops, not by the floor. With four cells to a row,
        // five drops make one full row and a second row of one.
        play->until([&] { return enough(user().items.size()); }, "the drops");
        abortRun();

        const Rect well = play->control("item_list").parent()->worldBox();
        const auto& list = dynamic_cast<const ListView&>(play->control("item_list"));
        std::map<float, std::pair<float, float>> rows;  // By height: the left and right ends.
        for (const auto& cell : list.children()) {
            const Rect box = cell->worldBox();
            // Cells of one row share a centre height, which is the key. `try_emplace` sets the
            // ends from the first cell of a row and leaves them alone afterwards; the next line
            // widens them to take in the current cell.
            auto [ends, added] = rows.try_emplace(box.center().y, box.x, box.right());
            ends->second = {std::min(ends->second.first, box.x), std::max(ends->second.second, box.right())};
        }
        ASSERT_EQ(rows.size(), oneRow ? 1u : 2u);
        for (const auto& [height, ends] : rows)
            EXPECT_NEAR((ends.first + ends.second) / 2, well.center().x, 0.5) << list.itemCount() << " drops";
        if (oneRow) {
            // Just a single row is held to the middle of the well by height as well as by width.
            EXPECT_NEAR(rows.begin()->first, well.center().y, 0.5);
        }
    }
}

TEST_F(BattleTest, RegretSavesTheWornItemsAndOnlyThePanelsTakesTheDrops) {
    game().addShopItem(kRegretPill, 2);
    // A regret from the panel leaves the bag empty, while one from the dialog keeps the two drops
    // of the run. The order lets the second round begin with an empty bag, so its count is its
    // own.
    for (const auto& [fromDialog, carried] : {std::pair{false, 0u}, {true, 2u}}) {
        loseInTheDungeon();
        if (!fromDialog) play->tap("btn_back");
        play->tap("btn_regret");
        play->tap("btn_ok");
        play->until("MainScene");
        EXPECT_EQ(saved().user.equips.size(), 1u);
        EXPECT_EQ(saved().user.items.size(), carried);
    }
    EXPECT_EQ(saved().user.shopItemCount(kRegretPill), 0);
}

TEST_F(BattleTest, ARetreatFollowsABossFromTheChosenFloorBooksTheNormalRecordAndSurvivesAKill) {
    account().tequan = Privilege::PermanentCard;
    play->hub();
    play->tap("img_tequan");
    play->press("slider");
    play->dragTo(play->control("slider").toWorld({80, 20}));
    play->release();
    // The threshold is read off the label, because the drag does not say which floor it lands on;
    // the lines below just need it stored and above 10.
    const int threshold = std::stoi(play->text("lbl_floor"));
    play->tap("btn_back");
    ASSERT_EQ(game().listen_floor, threshold);
    ASSERT_GT(threshold, 10);

    account().curSpeedSelect = 2;
    // With the record wiped, the floor found after the restart can have come from this run alone.
    user().max_floor = 0;
    startRun("btn_battle", "btn_hard1");
    play->until("dlg_listen");
    const int firstOffer = user().floor;
    EXPECT_GE(firstOffer, threshold);
    constexpr int kArenaFloor = 50;
    // Declines each offer until one comes at floor 50 or later, since offers need not fall on that
    // very floor.
    do {
        play->tap("btn_jixu");
        play->until("dlg_listen");
    } while (user().floor < kArenaFloor);
    const int floor = user().floor;
    play->tap("btn_chetui");
    EXPECT_TRUE(play->visible("return/btn_back"));
    EXPECT_EQ(audio.music, "");
    EXPECT_THAT(play->text("lbl_gold"), HasSubstr("(天机令加成+"));

    const double gold = user().gold;
    restart();
    play->hub();
    // The offer follows a kill, so the floor itself is recorded, not the one before it as after a
    // loss. The run was started with `btn_hard1`, yet `max_floor8` stays at zero.
    EXPECT_EQ(user().max_floor, floor);
    EXPECT_EQ(user().max_floor8, 0);
    // The record of at least 50 is what opens `btn_area`.
    EXPECT_TRUE(dynamic_cast<Button&>(play->control("btn_area")).enabled());
    EXPECT_EQ(user().gold, gold);
    EXPECT_EQ(user().equips.size(), 1u);
}

TEST_F(BattleTest, AClearIsSavedAndItsScoreReachesTheBoardAfterTheSceneIsGone) {
    // Held back from the start, so that the answer can arrive only when the battle scene is gone.
    network->hold("getMyRank");
    startRun("btn_extra");
    clearRun();
    EXPECT_EQ(saved().user.max_floor1, kTopFloor);
    EXPECT_EQ(saved().user.extra_clear_cnt, 1);
    EXPECT_EQ(play->text("lbl_tip"), "感谢游玩至今！督促继续更新吧。");
    const std::string score = play->text("lbl_score");
    play->tap("btn_next");
    EXPECT_TRUE(play->visible("win")) << "the next run is a VIP's privilege";
    play->tap("btn_back");
    play->until("MainScene");

    Json stored;
    // The rewrite changes nothing and just copies the reply. It has to be in place before the
    // release, because the score is sent on after the held answer comes in.
    network->rewrite("setRankUInfo1", [&](Json& reply) { stored = reply; });
    network->release();
    play->frame();
    EXPECT_THAT(network->sent("getMyRank").at(0).url, HasSubstr("&r=extra0&score=" + score + "&"));
    EXPECT_EQ(stored["ret"], 1);
}

TEST_F(BattleTest, TheNextRunStartsAfreshOnTheSameScreen) {
    account().vipLevel = 5;
    startRun();
    // Counted before the second run and compared after it: restarting on the same screen must
    // replace the layers, not pile up new ones.
    const std::size_t layers = play->control("zoomback").parent()->children().size();
    clearRun();
    EXPECT_NE(play->text("lbl_score"), "");
    play->tap("btn_sell");
    EXPECT_FALSE(mUIManager->getDialogNode().children().empty());
    play->tap("btn_back");

    const ItemList carried = user().items;
    // Fills the bag to its limit with further pointers to the first drop, so the next run is
    // refused. `at(0)` needs the first run to have dropped something.
    user().items.resize(user().get_cnt_equipcell(), carried.at(0));
    play->tap("btn_next");
    EXPECT_THAT(play->tips(), Contains("身上物品满了。"));
    user().items = carried;
    play->tap("btn_next");
    EXPECT_EQ(play->text("txt_floor"), "1");
    play->until("sp_start");
    // The start sign is caught before it slides in, still beyond the right edge, which shows that
    // the opening plays again.
    EXPECT_GT(play->control("sp_start").worldPosition().x, screenSize().width);
    EXPECT_EQ(play->control("zoomback").parent()->children().size(), layers);

    abortRun();
    EXPECT_EQ(play->text("lbl_score"), "");
    EXPECT_EQ(user().getDailyTask(DailyTaskKind::TowerRun)->cnt, 2);
    EXPECT_THAT(network->sent("getMyRank"), IsEmpty());
}

TEST_F(BattleTest, TheSpeedIsRememberedAndTheSecondMustBeEarned) {
    bridge.phone = OperatingSystem::Android;
    account().speed_rate = 2;
    startRun();
    play->tap("btn_speed1");
    EXPECT_THAT(play->tips(), Contains("领取6次新手大礼可获得！"));
    const int slow = framesOfFirstFloor();

    // Lowering `speed_rate` from 2 to 1 is what unlocks `btn_speed1` here, so the same tap that
    // gave a tip now switches it on.
    account().speed_rate = 1;
    play->tap("btn_speed1");
    EXPECT_TRUE(play->visible("btn_speed1/glow"));
    play->tap("btn_speed");
    EXPECT_FALSE(play->visible("glow"));
    EXPECT_THAT(bridge.calls, IsEmpty());
    play->tap("btn_speed");
    EXPECT_THAT(bridge.calls, ElementsAre("AppActivity.openInterstitialAdView"));

    play->hub();
    startRun();
    EXPECT_TRUE(play->visible("btn_speed/glow"));
    // Both counts cover a first floor from its first action on, so they compare like with like;
    // the quicker one must save over 30 percent of the frames.
    EXPECT_LT(framesOfFirstFloor(), slow * 0.7);
}

TEST_F(BattleTest, ATamperedItemStopsTheRunForGood) {
    startRun();
    // The item is changed in place without being stamped again, so its stamp no longer fits its
    // values. Ten seconds are then enough to show that neither a kill nor a loss follows.
    user().equips[0]->damage += 1;
    play->wait(10);
    EXPECT_THAT(play->tips(), ElementsAre("检测到装备数据异常"));
    EXPECT_EQ(user().defeat_monster, 0);
    EXPECT_FALSE(play->visible("lose"));
}

TEST_F(BattleTest, WalkingOutOnARunFreezesTheTrialsForAQuarterOfAnHour) {
    // Restarts the game without bringing it to the foreground first, and returns with the tower's
    // modes open, where the caller may go on tapping.
    const auto isFrozenAfterAKill = [&] {
        restart();
        enterHub();
        play->tap("btn_battle");
        return !play->visible("btn_normal");
    };
    startRun();
    play->background();
    play->foreground();
    EXPECT_FALSE(isFrozenAfterAKill());

    play->tap("btn_normal");
    climbTo(3);
    play->background();
    EXPECT_TRUE(isFrozenAfterAKill());
    // The ban is 15 * 60 = 900 seconds, and a moment of it has gone, so the countdown reads eight
    // hundred and something.
    EXPECT_THAT(play->tips(), Contains(StartsWith("战斗检测异常，冻结操作倒计时8")));
    EXPECT_EQ(user().defeat_monster, 0);

    clock.advance(15 * 60);
    EXPECT_FALSE(isFrozenAfterAKill());
}

TEST_F(BattleTest, SweepsArePaidForSavedAtOnceAndLimited) {
    enterHubWithYb(24);
    play->tap("btn_battle");
    play->tap("btn_sweep");
    EXPECT_THAT(network->sent("sweep"), IsEmpty());

    // `enterHubWithYb` adds to the balance: 24 was one short of a sweep, and 24 + 76 = 100 pays
    // for two at 25 each, leaving 50.
    enterHubWithYb(76);
    play->tap("btn_battle");
    EXPECT_EQ(play->text("lbl_cnt"), "0/2");
    play->tap("btn_sweep");
    const auto tips = play->tips();
    EXPECT_EQ(tips.front(), "花费元宝 -25");
    EXPECT_THAT(tips, Contains("身上物品满了。"));
    EXPECT_THAT(tips.back(), StartsWith("获得铜币 +"));
    EXPECT_EQ(std::ssize(saved().user.items), user().get_cnt_equipcell());
    play->press("item_list/item[1]");
    EXPECT_TRUE(play->visible("popup"));
    play->release();
    play->tap("btn_back");
    EXPECT_EQ(play->text("lbl_cnt"), "1/2");

    const double gold = user().gold;
    // A reply later than the first copy's 20 seconds is abandoned, and the sweep asked for again under its id.
    network->hold("sweep");
    play->tap("btn_sweep");
    play->wait(23);
    play->tap("btn_back");
    network->release();
    play->frame();
    EXPECT_GT(saved().user.gold, gold) << "the repeat's answer counts";
    EXPECT_EQ(account().yb, 50);

    // The third sweep of the day is stopped by the limit, so the bag is emptied first to rule it
    // out as the reason.
    user().items.clear();
    play->tap("btn_battle");
    play->tap("btn_sweep");
    EXPECT_THAT(play->text("lbl_content"), HasSubstr("用完"));
    EXPECT_EQ(network->sent("sweep").size(), 3u) << "two sweeps, the second sent twice";
    EXPECT_EQ(ybOnTheService(), 50);
}

}  // namespace
}  // namespace tovrane
