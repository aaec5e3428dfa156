/*
 * Plays the achievement, daily-task and VIP screens as a player would, by tapping named controls,
 * and compares three places that must agree: the screen, the saved game and the yb balance held by
 * the service. The two fixtures put the player's floor or task counts in place and then open the
 * screen, so that it shows the prepared state. Service replies are held back or altered by action
 * name before the tap or reopening that asks for them. Reading the tips also empties them, so a
 * check covers only what was said since the last reading.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/Sprite.h"
#include "support/PlayTest.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AchievementTest : public PlayTest {
protected:
    static std::string tower(const char* control) { return std::string("list/item[2]/") + control; }

    void openAtFloor(int floor) {
        play->hub();
        user().max_floor = floor;
        play->tap("btn_chengji");
    }

    // Taps the same row each time, because the row moves on to its next step once one is claimed.
    // At floor 45, claim(2) therefore collects 200 and then 500 coins.
    void claim(int steps) {
        while (steps-- > 0) play->tap(tower("btn_lingqu"));
    }
};

TEST_F(AchievementTest, StepsAreClaimedOneATapAndSaved) {
    openAtFloor(45);
    claim(2);
    EXPECT_THAT(play->tips(), ElementsAre("获得铜币 +200", "获得铜币 +500"));
    EXPECT_EQ(saved().user.gold, 700);
    EXPECT_EQ(play->text(tower("lbl_goal")), "50层");
    EXPECT_EQ(play->text(tower("lbl_cur")), "当前:45层");
    EXPECT_FALSE(play->visible("btn_lingqu"));

    restart();
    openAtFloor(100);
    claim(8);
    // The restart kept the first two steps, so these eight taps carry on from the third. The yb
    // total of 95 comes from the later steps: 10 for the seventh, 50 for the last, and 35 for
    // those between.
    EXPECT_EQ(play->tips().back(), "获得元宝 +50");
    EXPECT_EQ(play->text(tower("lbl_goal")), "100");
    EXPECT_TRUE(play->visible(tower("img_limit")));
    EXPECT_EQ(play->text("lbl_myyb"), "95");
    EXPECT_EQ(ybOnTheService(), 95);
}

TEST_F(AchievementTest, AClaimWhoseReplyIsUnreadableStaysOfferedUntilTheNextLoginListsIt) {
    openAtFloor(90);
    claim(6);
    play->tips();
    // The service carries out the claim and only its answer is spoiled, with text where a number
    // is expected. The game must then pay nothing itself, although the service already counts 10.
    network->rewrite("upAchieve", [](Json& reply) { reply["data"]["pid"] = "tower"; });
    claim(2);
    EXPECT_THAT(play->tips(), IsEmpty());
    EXPECT_EQ(account().yb, 0);

    EXPECT_EQ(ybOnTheService(), 10);
    openAtFloor(90);
    // The row has moved past the seventh step without a new claim, so the step was taken over from
    // the service's record.
    EXPECT_EQ(play->text(tower("lbl_goal")), "98层");
}

TEST_F(AchievementTest, ALateClaimIsSavedAndShownOnAScreenOpenedSince) {
    openAtFloor(90);
    claim(6);
    network->hold("upAchieve");
    claim(1);
    play->wait(11);
    play->tap("btn_back");
    play->tap("btn_chengji");
    // The answer is let through only after the screen that asked has been closed and a second one
    // opened, so the claim must reach the player's data and also refresh a screen that did not
    // send it.
    network->release();
    EXPECT_EQ(play->text(tower("lbl_goal")), "98层");
    // Steps count from zero: the six earlier claims filled 0 to 5, and the late one is number 6.
    EXPECT_EQ(saved().user.achievement[2][6].state, ClaimState::Claimed);
    EXPECT_EQ(account().yb, 10);
}

class DailyTaskTest : public PlayTest {
protected:
    /// Brings every task that the game counts to its target plus `beyond`, and opens the screen.
    void openWithTasks(int beyond) {
        play->hub();
        // Without this, a second call in one test would append another entry for each task beside
        // the first.
        user().daily_task.clear();
        for (const DailyTaskRow& task : gamedata::data().dailytask) {
            if (task.id > 1) user().daily_task.push_back({static_cast<DailyTaskKind>(task.id), task.num + beyond});
        }
        play->tap("btn_renwu");
    }
};

TEST_F(DailyTaskTest, AFullDayOpensTwoChestsLowestFirst) {
    // One short of each target earns no points at all, so progress on an unfinished task is worth
    // nothing.
    openWithTasks(-1);
    EXPECT_EQ(play->text("lbl_qinfen"), "0");
    openWithTasks(2);
    // Counts of two above the target give the same 82 as counts exactly on it, which the next test
    // uses. The count itself is shown uncut, as 5 of 3.
    EXPECT_EQ(play->text("lbl_qinfen"), "82");
    EXPECT_EQ(play->text("list/item[2]/lbl_finish"), "5/3");
    EXPECT_EQ(dynamic_cast<Sprite&>(play->control("img_yb2")).pictureName(), "ccs/res/dailytask/yb.png");
    EXPECT_EQ(dynamic_cast<Sprite&>(play->control("img_yb3")).pictureName(), "ccs/res/dailytask/yb-hui.png");

    for (int tap = 0; tap < 3; ++tap) play->tap("btn_lingqu");
    // One button serves all chests: each tap opens the lowest one still closed. The third is out
    // of reach at 82 points, so the tap only brings a message and the total stays at 5 + 15 = 20.
    EXPECT_THAT(play->tips(), ElementsAre("获得元宝 +5", "获得元宝 +15", "勤奋值不足，继续加油。"));
    EXPECT_TRUE(play->visible("sp_yb1") && play->visible("sp_yb2") && !play->visible("sp_yb3"));
    EXPECT_EQ(play->text("lbl_myyb"), "20");
    EXPECT_EQ(ybOnTheService(), 20);
}

TEST_F(DailyTaskTest, OnlyASoundRecordOfANewDayVoidsTheCountsAndThatIsSaved) {
    openWithTasks(0);
    play->tap("btn_lingqu");
    // Puts the counts into the save, so that finding them gone at the end shows that the reset
    // itself was written.
    game().save();
    const auto reopen = [&] {
        play->tap("btn_back");
        play->tap("btn_renwu");
    };
    for (const char* field : {"is_new", "ts", "data"}) {
        network->rewrite("getDailyTask", [&](Json& reply) {
            reply["data"] = {{"is_new", true}, {"ts", clock.now()}, {"data", Json::object()}};
            // Each round takes a well-formed record of a new day and spoils one field. Any single
            // bad field must leave the counts and the opened chest as they were.
            reply["data"][field] = "?";
        });
        reopen();
        EXPECT_EQ(play->text("lbl_qinfen"), "82") << field;
        EXPECT_TRUE(play->visible("sp_yb1")) << field;
    }

    clock.advance(kSecondsPerDay);
    reopen();
    EXPECT_EQ(play->text("lbl_qinfen"), "0");
    EXPECT_EQ(play->text("list/item[2]/lbl_finish"), "0/3");
    EXPECT_FALSE(play->visible("sp_yb1"));
    EXPECT_THAT(saved().user.daily_task, IsEmpty());
}

TEST_F(DailyTaskTest, AnUnknownChestPaysNothingAndTheLastOneEndsTheDay) {
    openWithTasks(0);
    // The screen marks chests 1 to 3, so an answer naming a fourth matches none of them and must
    // not change the balance.
    network->rewrite("updateDailyTask", [](Json& reply) { reply["data"]["pid"] = 4; });
    play->tap("btn_lingqu");
    EXPECT_EQ(account().yb, 0);

    // Only the third entry is set, and the day still counts as finished: the last chest decides,
    // whatever the first two say.
    network->rewrite("getDailyTask", [](Json& reply) { reply["data"]["data"] = Json::array({false, nullptr, 1}); });
    openWithTasks(0);
    play->tap("btn_lingqu");
    EXPECT_THAT(play->tips(), ElementsAre("今日已经完成，请明日再来。"));
}

using VipTest = PlayTest;

// Opening every level also proves that its badge and the next one's are baked.
TEST_F(VipTest, ShowsEveryLevelBesideTheNext) {
    play->hub();
    play->tap("btn_vip");
    EXPECT_EQ(play->text("lbl_rmb"), "12");
    EXPECT_EQ(play->text("lbl_cur"), "1.修炼开启·全神贯注\n2.增加比武台可购买次数\n3.扫荡特定副本\n");
    EXPECT_THAT(play->text("lbl_next"), testing::StartsWith("1.立即获得铜币1万\n"));

    for (int level = 1; level <= 11; ++level) {
        // The text promised for the next level is kept before leaving, because it must return word
        // for word as the current text once the account reaches that level's cost.
        const std::string promised = play->text("lbl_next");
        play->tap("btn_back");
        account().gold = gamedata::data().vip.at(level).cost;
        play->tap("btn_vip");
        EXPECT_EQ(play->text("lbl_curLv"), std::to_string(level));
        EXPECT_EQ(play->text("lbl_cur"), promised);
        if (level == 3) {
            EXPECT_THAT(promised, HasSubstr(".元宝聚宝盆6.5折优惠\n"));
        }
    }
    // Level 11 is the last: nothing is left to pay towards and there is no next text.
    EXPECT_EQ(play->text("lbl_rmb"), "0");
    EXPECT_EQ(play->text("lbl_next"), "");
}

}  // namespace
}  // namespace tovrane
