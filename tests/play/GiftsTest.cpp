/*
 * Plays the gift dialogs of the hub through their controls: invitation codes, the welfare code,
 * the seven-day calendar and the newbie calendar. Each test taps as a player would, then compares
 * the tips with the live account and user, the saved game and, for yb, the balance on the service.
 * Replies are altered, or held and released later, and this has to be arranged before the tap that
 * sends the request.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/scene/Node.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class GiftsTest : public PlayTest {
protected:
    // Reading the tips also uses them up. Those that the hub raised on entry are dropped here, so
    // the exact lists expected later hold only what the test itself causes.
    void open(std::string_view button) {
        enterHub();
        play->tips();
        play->tap(button);
    }

    /// The tips that follow.
    std::vector<std::string> tap(std::string_view control) {
        play->tap(control);
        play->wait(0.1);
        return play->tips();
    }

    // The code is typed as given, blanks and small letters included, so trimming and capitals are
    // left to the game. The dialog with the input must already be open.
    std::vector<std::string> send(std::string_view code) {
        play->type("txf_code", code);
        return tap("btn_ok");
    }

    // The clock moves before the login, so the new session begins on the next day.
    void openTomorrow(std::string_view button) {
        clock.advance(24 * 60 * 60);
        logInAgain();
        open(button);
    }
};

TEST_F(GiftsTest, TwoPlayersInviteEachOther) {
    open("btn_yaoqing");
    play->tap("btn_fenxiang");
    const std::string firstCode = play->text("lbl_invalcode");
    play->tap("node_fenxiang/bg");
    EXPECT_FALSE(play->visible("node_fenxiang"));
    // The test comes back to this player further down, so the game is saved before the second one
    // takes over.
    game().save();

    switchTo("second");
    open("btn_yaoqing");
    const std::string secondCode = account().invt_code;
    play->tap("btn_input");
    // A code has six characters once trimmed. One of five and the player's own are refused without
    // a request, as the empty list of sent requests shows.
    EXPECT_THAT(send("ABCDE"), ElementsAre("邀请码长度不对"));
    EXPECT_THAT(send(secondCode), ElementsAre("不可以邀请自己"));
    EXPECT_THAT(network->sent("reqInvalCode1"), IsEmpty());
    // & and = have a meaning of their own in a URL's query, yet the tip must name the code whole,
    // trimmed and in capitals.
    EXPECT_THAT(send(" a&b=cd "), ElementsAre("邀请码【A&B=CD】不存在"));
    EXPECT_THAT(send(firstCode), ElementsAre("成功邀请，获得元宝 500"));
    EXPECT_FALSE(play->visible("btn_input") || play->visible("node_input"));
    EXPECT_EQ(play->control("btn_fenxiang").position().x, 0);
    EXPECT_EQ(account().yb, 500);
    EXPECT_EQ(ybOnTheService(), 500);

    switchTo("first");
    enterHub();
    EXPECT_THAT(play->tips(), Contains("获得推荐奖励"));
    play->tap("btn_yaoqing");
    play->tap("btn_input");
    // The service books the invitation although the game cannot use the answer: the balance shown
    // stays 0, the next try is refused as a repeat, and the service holds 500.
    network->rewrite("reqInvalCode1", [](Json& reply) { reply["data"] = 7; });
    EXPECT_THAT(send(secondCode), IsEmpty());
    EXPECT_EQ(account().yb, 0);
    EXPECT_THAT(send(secondCode), ElementsAre("你已经邀请好友了，不能重复邀请。"));
    EXPECT_EQ(ybOnTheService(), 500);
}

TEST_F(GiftsTest, TheWelfareCodeIsPaidAndSavedOnce) {
    bridge.phone = OperatingSystem::Ios;
    open("btn_qqfl");
    const double coins = user().gold;
    play->tap("btn_join");
    EXPECT_THAT(bridge.calls, Contains("RootViewController.joinQQ"));
    // Six letters fail on length, seven wrong ones on content; the right seven pass in small
    // letters with blanks around them.
    EXPECT_THAT(send("TOVRAN"), ElementsAre("福利码长度不对"));
    EXPECT_THAT(send("TOVRANX"), ElementsAre("福利码输入错误，请仔细核对"));
    EXPECT_THAT(send(" tovrane "), ElementsAre("恭喜你获得铜币 +1000 元宝 +200"));
    EXPECT_FALSE(play->visible("node_input"));
    EXPECT_EQ(saved().user.gold, coins + 1000);
    EXPECT_EQ(account().yb, 200);
    EXPECT_EQ(ybOnTheService(), 200);

    // Even with the account's own mark cleared, the code does not pay twice, and the dialog stays
    // open after the refusal.
    account().qqfl = 0;
    open("btn_qqfl");
    EXPECT_THAT(send("TOVRANE"), ElementsAre("你已领取"));
    EXPECT_TRUE(play->visible("node_input"));
}

TEST_F(GiftsTest, AReplyWithAFieldMissingOrOutOfRangeGrantsNothing) {
    open("btn_qqfl");
    const double coins = user().gold;
    // One missing field voids the whole gift: no tip, no mark on the account, and the coins
    // compared at the end are unchanged.
    network->rewrite("getJoinQQfl", [](Json& reply) { reply["data"].erase("yb"); });
    EXPECT_THAT(send("TOVRANE"), IsEmpty());
    EXPECT_EQ(account().qqfl, 0);

    open("btn_7day");
    // A day past the seventh, a text and a null. A rewrite lasts for one reply, so each turn sets
    // its own.
    for (const Json& day : {Json(8), Json("soon"), Json()}) {
        network->rewrite("getQiriGift", [day](Json& reply) { reply = {{"ret", 1}, {"data", {{"val", day}}}}; });
        EXPECT_THAT(tap("btn_lingqu"), IsEmpty());
    }
    EXPECT_THAT(tap("btn_lingqu"), IsEmpty()) << "the service refuses a second claim";
    EXPECT_EQ(user().gold, coins);
}

TEST_F(GiftsTest, TheSignInCalendarGivesAndSavesEachDaysGift) {
    open("btn_7day");
    // Tapping a day only previews it: the seventh shows x10888, while the claim below pays the
    // first day's 888.
    play->tap("img_item7");
    EXPECT_EQ(play->text("item1/lbl_num"), "x10888");
    EXPECT_TRUE(play->visible("item3"));
    EXPECT_THAT(tap("btn_lingqu"), ElementsAre("获得金币 888"));
    EXPECT_TRUE(play->visible("sp_day1"));
    EXPECT_FALSE(play->visible("day1") || play->visible("btn_lingqu") || play->visible("item2"));

    openTomorrow("btn_7day");
    EXPECT_TRUE(play->visible("sp_day1") && play->visible("day2") && play->visible("item2"));
    EXPECT_FALSE(play->visible("sp_day2") || play->visible("item3"));
    const double coins = user().gold;
    const std::size_t items = user().items.size();

    network->hold("getQiriGift");
    play->tap("btn_lingqu");
    // Eleven seconds without an answer bring the slow-network tip. The dialog is then closed, so
    // the gift has to reach the player and the save without it.
    play->wait(11);
    play->tap("btn_back");
    network->release();
    EXPECT_THAT(play->tips(),
                ElementsAre("网络较慢，服务器确认后将自动完成", "获得金币 1888", StartsWith("获得装备 ")));
    EXPECT_EQ(saved().user.gold, coins + 1888);
    EXPECT_THAT(saved().user.items, SizeIs(items + 1));
}

TEST_F(GiftsTest, WhicheverDaysAwardIsShownTheButtonClaimsTodaysAndSaysSo) {
    open("btn_7day");
    for (int day = 1; day <= 7; ++day) {
        play->tap(fmt::format("img_item{}", day));
        EXPECT_EQ(play->text("lbl_day"), fmt::format("第{}天奖励", day));
        EXPECT_THAT(play->text("btn_lingqu"), HasSubstr("今日")) << day;

        // However many prizes the day has, they stand in the middle of their well.
        float left = 0;
        // Zero on the left stands for no award measured yet. Edges at 100 and 300, for example,
        // give a middle of 200, which may differ from the well's by 1.
        float right = 0;
        for (const char* slot : {"item1", "item2", "item3"}) {
            if (!play->visible(slot)) continue;
            const Rect award = play->control(slot).worldBox();
            left = left == 0 ? award.x : std::min(left, award.x);
            right = std::max(right, award.right());
        }
        EXPECT_NEAR((left + right) / 2, play->control("node_award").worldBox().center().x, 1) << day;
    }
    EXPECT_THAT(tap("btn_lingqu"), ElementsAre("获得金币 888"));
}

TEST_F(GiftsTest, TheNewbieCalendarRunsThroughItsSevenDays) {
    const std::string tips[] = {"获得金币 +1000",  "获得金币 +3000", "获得金币 +15000", "获得金币 +25000",
                                "获得金币 +50000", "获得战斗速度x2", "获得角色(青银)"};
    open("btn_xinshou");
    const double coins = user().gold;
    // The second day's button sends nothing on the first day.
    play->tap("Button_2");
    EXPECT_THAT(network->sent("getXsGift"), IsEmpty());
    for (int day = 1; day <= 7; ++day) {
        if (day > 1) openTomorrow("btn_xinshou");
        EXPECT_THAT(tap(fmt::format("Button_{}", day)), ElementsAre(tips[day - 1]));
        EXPECT_TRUE(play->visible(fmt::format("Button_{}/sp", day)));
        // The sixth gift is the double speed, so the rate is 0 through day five and 1 from then
        // on.
        EXPECT_EQ(account().speed_rate, day < 6 ? 0 : 1);
    }
    // The five coin gifts: 1000 + 3000 + 15000 + 25000 + 50000 = 94000.
    EXPECT_EQ(saved().user.gold, coins + 94000);
    EXPECT_EQ(saved().user.heros[2].state, Ownership::Owned);
}

TEST_F(GiftsTest, ANewbieGiftAnsweredAfterTheCalendarHasMovedOnIsTheDayItWasClaimedOn) {
    open("btn_xinshou");
    const double coins = user().gold;
    network->hold("getXsGift");
    play->tap("Button_1");
    // The calendar jumps to day six while day one's answer is held. A gift picked by the calendar
    // at the time of the answer would be the double speed instead of 1000 coins.
    account().gift_xs = 6;
    network->release();
    play->frame();
    EXPECT_THAT(play->tips(), ElementsAre("获得金币 +1000"));
    EXPECT_EQ(saved().user.gold, coins + 1000);
    EXPECT_EQ(account().speed_rate, 0);
    EXPECT_EQ(account().gift_xs_fetched, 0) << "the sixth day is still to be claimed";
}

TEST_F(GiftsTest, TheGiftOfAHeroLeavesThatHeroInUse) {
    play->hub();
    user().heros[0].state = Ownership::Owned;
    // Slots count from 0 and charId from 1, so slot 2 is hero 3, the one that day seven gives. Its
    // state must not fall back from InUse to Owned.
    user().heros[2].state = Ownership::InUse;
    user().charId = 3;
    account().gift_xs = 7;
    open("btn_xinshou");
    EXPECT_THAT(tap("Button_7"), ElementsAre("获得角色(青银)"));
    EXPECT_EQ(user().heros[2].state, Ownership::InUse);
}

}  // namespace
}  // namespace tovrane
