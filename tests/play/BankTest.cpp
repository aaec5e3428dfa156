/*
 * Plays the bank screen through taps against a test service: a stake of 200 goes in, comes back in
 * daily claims and is then on offer again. Time passes by moving the clock, and single replies are
 * altered with `network->rewrite`. Both show once the screen has been closed and opened, which
 * fetches `getBankInfo` anew. Results are read from the labels, the tips gathered since the last
 * read, and the balance on the service.
 */
#include <nlohmann/json.hpp>

#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BankTest : public PlayTest {
protected:
    /// A confirmed action is followed by a second request.
    void tapAndSettle(const char* control) {
        play->tap(control);
        play->frame();
    }

    void reopen() {
        play->tap("btn_back");
        play->tap("btn_bank");
    }
};

TEST_F(BankTest, AnInvestmentIsPaidBackOverFiveDaysAndThenOfferedAgain) {
    enterHubWithYb(200);
    play->tap("btn_bank");
    EXPECT_EQ(play->text("lbl_invest"), "200");
    tapAndSettle("btn_grab");
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -200"));

    // The first claim returns the stake and the four later ones 20 apiece, so 200 ends as 200 + 4
    // * 20 = 280. A claim hides its button until a day has passed and the screen is reopened.
    for (int daysLeft = 5; daysLeft > 0; --daysLeft) {
        const std::string due = daysLeft == 5 ? "200" : "20";
        EXPECT_EQ(play->text("lbl_leftday"), std::to_string(daysLeft));
        EXPECT_EQ(play->text("Node_2/lbl_yb"), due);
        tapAndSettle("btn_lingqu");
        EXPECT_THAT(play->tips(), ElementsAre("获得元宝 +" + due));
        EXPECT_TRUE(play->visible("Node_2") && !play->visible("btn_lingqu"));
        clock.advance(kSecondsPerDay);
        reopen();
    }
    EXPECT_TRUE(play->visible("btn_grab"));
    EXPECT_EQ(play->text("lbl_myyb"), "280");
    EXPECT_EQ(ybOnTheService(), 280);
}

TEST_F(BankTest, TheOfferStandsOnlyWhileTheActivityRunsAndNeedsTheStake) {
    struct Case {
        int now, end;
        std::string text;
    };
    constexpr int kStart = 1000;
    enterHubWithYb(199);
    play->tap("btn_bank");
    // Both ends of the period count as running: at 2000 of 2000 the offer still stands with no
    // time left, at 2001 it is gone. The remaining time is split from the largest unit down, so
    // 7205 seconds read as 2 hours, 0 minutes, 5 seconds.
    for (const Case& each : {Case{999, 2000, "活动未开始"},
                             {2001, 2000, "活动已结束"},
                             {2000, 2000, "剩余：活动已结束"},
                             {kStart, kStart + 59, "剩余：59秒"},
                             {kStart, kStart + 7205, "剩余：2时0分5秒"},
                             {kStart, kStart + 86400, "剩余：1天0时0分0秒"}}) {
        network->rewrite("getBankInfo", [&](Json& reply) {
            reply["data"]["curTime"] = each.now;
            // `start` goes out as a number and `end` as a string of digits, so the screen has to
            // read both forms.
            reply["data"]["activity"].update({{"start", kStart}, {"end", std::to_string(each.end)}});
        });
        reopen();
        EXPECT_EQ(play->text("lbl_lefttime"), each.text);
        EXPECT_EQ(play->visible("btn_grab"), each.text.starts_with("剩余"));
    }
    // The last case left the offer open, so the tap reaches the check of the balance: 199 is one
    // short of the stake, and no request may go out.
    play->tap("btn_grab");
    EXPECT_THAT(play->tips(), ElementsAre("元宝不足"));
    EXPECT_THAT(network->sent("grap"), IsEmpty());
}

TEST_F(BankTest, AReplyThatLacksAFieldChangesNothing) {
    enterHubWithYb(200);
    play->tap("btn_bank");
    for (const char* field : {"bank", "activity", "curTime"}) {
        network->rewrite("getBankInfo", [&](Json& reply) { reply["data"].erase(field); });
        reopen();
        EXPECT_FALSE(play->visible("btn_grab") || play->visible("Node_2")) << field;
    }

    // No rewrite is pending here, so this reply is whole and the offer is back.
    reopen();
    network->rewrite("grap", [](Json& reply) { reply["data"]["cost"] = "all"; });
    tapAndSettle("btn_grab");
    reopen();
    network->rewrite("getBankAward", [](Json& reply) { reply["data"].erase("yb"); });
    tapAndSettle("btn_lingqu");
    EXPECT_THAT(play->tips(), IsEmpty());
    EXPECT_EQ(account().yb, 200);
}

}  // namespace
}  // namespace tovrane
