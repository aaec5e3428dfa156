/*
 * Plays the cultivation screen, where experience gathers by the clock even while the screen is
 * closed. The tests start a mode, leave, move the clock and come back, then compare the countdown,
 * the level and the balance. `open()` enters through the hub and adds to the player's balance,
 * while `comeBackAfter()` goes straight back in and so leaves it alone.
 */
#include <nlohmann/json.hpp>

#include "support/PlayTest.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

struct CultivationTest : PlayTest {
    CultivationTest() {
        play->hub();
        user().max_floor = kTopFloor;
    }
    void open(int yb = 1) {
        enterHubWithYb(yb);
        play->tap("btn_xiulian");
    }
    void comeBackAfter(int seconds) {
        play->tap("btn_back");
        clock.advance(seconds);
        play->tap("btn_xiulian");
    }
};

TEST_F(CultivationTest, GathersExperienceWhileAwayUntilTheDayIsUsed) {
    open();
    EXPECT_EQ(play->text("lbl_jie"), "筑基0阶");
    EXPECT_EQ(play->text("lbl_xwneed"), "131");
    play->tap("btn_levelup");
    EXPECT_THAT(play->tips(), ElementsAre("你的修为值不足"));

    play->tap("btn_xiulian1");
    // The day's allowance is four hours, and the first second is gone by the time it is read.
    EXPECT_EQ(play->text("lbl_time"), "03:59:59");
    play->wait(2.5);
    EXPECT_EQ(play->text("lbl_time"), "03:59:57");

    comeBackAfter(kHour);
    EXPECT_THAT(play->text("lbl_time"), testing::StartsWith("02:59:5"));
    play->tap("btn_levelup");
    EXPECT_THAT(play->tips(), ElementsAre("恭喜你修炼到了【筑基1阶】"));
    EXPECT_EQ(play->text("lbl_damage"), "25");
    EXPECT_EQ(play->text("lbl_xwneed"), "223");

    // Of the four hours, one is used, and a few seconds with it. Going away for three hours less
    // ten seconds leaves under ten, so the wait of twelve runs the countdown out with the screen
    // open.
    comeBackAfter(3 * kHour - 10);
    play->wait(12);
    EXPECT_EQ(play->text("lbl_time"), "00:00:00");
    play->tap("btn_close");
    play->tap("btn_xiulian3");
    EXPECT_THAT(play->tips(), ElementsAre("今日修炼已完成，请明日再来。"));
    // The refusal after the last hour is made without asking the service.
    EXPECT_EQ(network->sent("startXiulian").size(), 1U);
}

TEST_F(CultivationTest, AFasterModeIsPaidOnceADayAndTheFastestNeedsVip) {
    open(100);
    play->tap("btn_xiulian3");
    EXPECT_THAT(play->tips(), ElementsAre("VIP3以上开启"));

    play->tap("btn_xiulian2");
    EXPECT_EQ(play->text("lbl_content"), "确定花费70元宝\n进行修炼？");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -70"));
    play->tap("btn_close");
    // Once the faster mode is paid for, the slower one no longer opens, while the paid one opens
    // again without a second charge.
    play->tap("btn_xiulian1");
    EXPECT_FALSE(play->visible("btn_close"));
    play->tap("btn_xiulian2");
    play->tap("btn_close");
    EXPECT_THAT(play->tips(), IsEmpty());
    EXPECT_EQ(play->text("lbl_balance"), "30");

    // The charge lifts the VIP bar on the third mode but adds nothing to the balance, as the next
    // line checks.
    staff.charge(account().id, 100'000);
    EXPECT_EQ(ybOnTheService(), 30);
    // 30 + 97 = 127 is one short of the price of 128; the later `open(1)` makes it exact and the
    // balance ends at zero.
    open(97);
    play->tap("btn_xiulian3");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("需要128元宝，你的元宝不足。"));
    open(1);
    play->tap("btn_xiulian3");
    play->tap("btn_ok");
    EXPECT_EQ(play->text("lbl_balance"), "0");
    EXPECT_EQ(ybOnTheService(), 0);
}

TEST_F(CultivationTest, TheServiceHasTheLastWordOnALevelAndTheTopEndsIt) {
    // The experience is raised in the reply alone. The screen therefore lets the request through,
    // and the service refuses it by its own count, with a different tip from the screen's.
    network->rewrite("getXiulianInfo", [](Json& reply) { reply["data"]["xiulian"]["exp"] = 131; });
    open();
    play->tap("btn_levelup");
    EXPECT_THAT(play->tips(), ElementsAre("你的修炼经验不足"));

    network->rewrite("getXiulianInfo", [](Json& reply) {
        // The level equals the number of rows in the table, so there is no next one. The ample
        // experience leaves the top level as the only thing to stop the tap, and no second request
        // goes out.
        reply["data"]["xiulian"].update({{"level", gamedata::data().lightattribute.size()}, {"exp", 1e6}});
    });
    comeBackAfter(0);
    EXPECT_EQ(play->text("lbl_xwneed"), "已达顶峰");
    play->tap("btn_levelup");
    EXPECT_EQ(network->sent("upXiulian").size(), 1U);
}

}  // namespace
}  // namespace tovrane
