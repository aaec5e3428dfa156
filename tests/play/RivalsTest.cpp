/*
 * Tests the ranking boards and the ladder with two accounts that meet on one service, so that what
 * one player uploads or wins is what the other sees. Both fixtures build on a player whose sword
 * has overwhelming figures, which makes the outcome of a fight predictable. Taps go through a
 * helper that lets the game run on briefly, since lists, approvals and pay arrive as replies.
 * Other tests hold replies back, alter them or leave the screen early, and then check that no
 * fight starts twice, no pay is lost and the yb shown matches the service.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/Globals.h"
#include "core/Navigator.h"
#include "core/utility.h"
#include "model/rules/RunResult.h"
#include "platform/scene/Sprite.h"
#include "screens/battle/ScoreUpload.h"
#include "support/PlayTest.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Seconds to let pass while a request is still unanswered, after which other controls can be
// tapped again.
constexpr double kOverlayGone = 11;

class RivalsTest : public PlayTest {
protected:
    /// A player for whom the boards and the ladder are open, and whom no robot can stand up to.
    void arrive(const std::string& name, double might = 1e9, int yb = 0) {
        play->hub();
        play->set("user.max_floor", 100);
        user().name = name;
        user().equips = {
            stamped({.name = name + "之剑", .damage = might, .armor = might, .hit = might, .speed = might})};
        // A balance is arranged only when the test asks for one. The tips are then read and
        // dropped, so that tests see only the messages they cause themselves.
        yb > 0 ? enterHubWithYb(yb) : enterHub();
        play->tips();
    }

    // Lets a tenth of a second pass after the tap, so that a reply it asked for can arrive before
    // the next check.
    void tap(std::string_view control) {
        play->tap(control);
        play->wait(0.1);
    }

    // Rows count from 1: row(2, "lbl_ID") gives "list/item[2]/lbl_ID".
    static std::string row(int number, std::string_view control) {
        return fmt::format("list/item[{}]/{}", number, control);
    }
    // The cast is to a reference, so a control that is no sprite throws and fails the test instead
    // of yielding an empty name.
    std::string picture(const std::string& path) { return dynamic_cast<Sprite&>(play->control(path)).pictureName(); }
};

class RankingsTest : public RivalsTest {
protected:
    // Uploads a result directly, without a fight, together with the equipment worn now. That
    // equipment is what another player later sees when looking at the row.
    void score(double points) {
        uploadScore(game(), {.extra = Area::Arena, .equips = user().equips, .score = points});
        play->wait(0.1);
    }
};

TEST_F(RankingsTest, TwoPlayersSeeEachOtherAndWhatTheyWore) {
    arrive("甲");
    tap("btn_rank");
    EXPECT_TRUE(play->visible("empty_hint"));
    EXPECT_EQ(play->text("node_me/lbl_rank"), "未上榜");
    score(5000);

    switchTo("second");
    arrive("乙");
    score(1234);
    tap("btn_rank");
    EXPECT_EQ(play->text(row(1, "lbl_name")), "甲");
    EXPECT_EQ(play->text(row(1, "lbl_score")), "评分:5000");
    EXPECT_EQ(play->text(row(2, "lbl_ID")), "ID:2");
    EXPECT_EQ(play->text("node_me/lbl_rank"), "2");
    EXPECT_EQ(play->text("node_me/lbl_score"), "评分:1234");

    tap(row(1, "btn_chakan"));
    // The popup stays only while the item is held, so its text must be read before the release.
    play->press("img_equip1/item");
    EXPECT_THAT(play->text("popup/lbl_equip"), HasSubstr("甲之剑"));
    play->release();
    EXPECT_FALSE(play->visible("popup"));
    tap("btn_back");
    EXPECT_FALSE(play->visible("node_equip"));

    // The last digit of the board's name is the node_tab1 choice counted from zero: its third tab
    // gives chaos2. Changing the node_tab choice afterwards starts again at zero, hence extra0 and
    // not extra2.
    for (const char* tab : {"node_tab/tab3", "node_tab1/tab3", "node_tab/tab2"}) tap(tab);
    const auto asked = network->sent("getRankByType1");
    EXPECT_THAT(asked.at(2).url, HasSubstr("r=chaos2"));
    EXPECT_THAT(asked.at(3).url, HasSubstr("r=extra0"));
    EXPECT_EQ(play->text("node_me/lbl_score"), "评分:0");
}

TEST_F(RankingsTest, ALateBoardIsNotShownUnderAnotherTab) {
    arrive("甲");
    score(5000);
    network->hold("getRankByType1");
    tap("btn_rank");
    play->wait(kOverlayGone);
    tap("node_tab/tab2");
    // The first tab's board, which does hold a row, arrives while the second tab is chosen. It
    // must be dropped, or the score would appear under the wrong heading.
    network->release();
    EXPECT_FALSE(play->visible(row(1, "lbl_name")));
}

TEST_F(RankingsTest, OddRowsAndRecordsDoNoHarm) {
    arrive("甲");
    score(5000);
    network->rewrite("getRankByType1", [](Json& reply) {
        const Json own = reply["data"][0];
        reply["data"] = Json::array();
        // Six rows carry a number out of range, a text, a null or a list where a small number
        // belongs. The player's own row follows them, so its rank must be 6 + 1 = 7: odd rows are
        // kept and counted, not skipped.
        for (const Json& odd : {Json(9), Json(-1), Json(1e300), Json("x"), Json(), Json::array()})
            reply["data"].push_back({{"uid", "1"}, {"uname", "怪"}, {"charId", odd}, {"headframe", odd}});
        reply["data"].push_back(own);
    });
    tap("btn_rank");
    EXPECT_EQ(play->text("node_me/lbl_rank"), "7");
    EXPECT_EQ(play->text(row(4, "lbl_rank")), "4");
    // A character number without a picture of its own falls back to the first head.
    EXPECT_EQ(picture(row(1, "img_head")), "image/head/tou1.png");

    // Equipment that cannot be read, whether one slot number or the whole list, must keep the
    // panel closed instead of opening it half filled.
    for (const char* field : {"/data/equips/0/pos", "/data/equips"}) {
        network->rewrite("getRankUserInfo1", [field](Json& reply) { reply[Json::json_pointer(field)] = 77; });
        tap(row(7, "btn_chakan"));
        EXPECT_FALSE(play->visible("node_equip")) << field;
    }
    // Unknown pictures, unlike unreadable equipment, do not stop the panel: the character gets the
    // default image. A frame is drawn while the item is held, so that its missing picture is met
    // in drawing too.
    network->rewrite("getRankUserInfo1", [](Json& reply) {
        reply["data"]["charId"] = 77;
        reply["data"]["equips"][0]["image"] = "../none";
    });
    tap(row(7, "btn_chakan"));
    EXPECT_EQ(picture("img_chara"), "image/default.png");
    play->press("img_equip1/item");
    play->draw();
    play->release();
    tap("btn_back");

    // A row with nothing but a uid makes the whole reply unusable. No list is shown, and the
    // player's own rank stays at the 7 of the last good one.
    network->rewrite("getRankByType1", [](Json& reply) { reply["data"].push_back({{"uid", "nobody"}}); });
    tap("node_tab/tab1");
    EXPECT_FALSE(play->visible(row(1, "lbl_name")));
    EXPECT_EQ(play->text("node_me/lbl_rank"), "7");
}

class LadderTest : public RivalsTest {
protected:
    /// Waits for the battle's end, leaves it and returns what its dialog said.
    std::string finishFight() {
        play->until("lbl_content");
        play->wait(0.1);
        // The text has to be read before the tap on btn_ok, which closes the dialog.
        const std::string outcome = play->text("lbl_content");
        tap("btn_ok");
        return outcome;
    }

    void giveUpAFight() {
        tap(row(1, "btn_fight"));
        // Gives the approval time to arrive and the battle time to begin, since btn_abort exists
        // only during a battle.
        play->wait(0.3);
        tap("btn_abort");
        EXPECT_EQ(finishFight(), "挑战失败");
    }

    /// Beats the best opponent on offer, day after day, until the first position is on offer.
    void climbToTheTop() {
        tap("btn_ladder");
        while (play->text(row(1, "lbl_rank")) != "1") {
            tap(row(1, "btn_fight"));
            // A failed ASSERT leaves only this function, not the test. Callers therefore wrap the
            // climb in ASSERT_NO_FATAL_FAILURE, or they would go on from a position that was not
            // reached.
            ASSERT_EQ(finishFight(), "挑战成功");
            // Fights go on until the day's ten are used up. The next day and a new login then
            // bring new ones. The loop ends with the first position on offer but not yet won, so
            // the caller fights that last battle.
            if (play->text("lbl_num") != "0/10") continue;
            clock.advance(24 * 60 * 60);
            logInAgain();
            enterHub();
            tap("btn_ladder");
        }
    }

    void expectTheServiceToAgreeOnYb() {
        // Reads the label before asking the service, so the comparison is with what the player saw
        // until then.
        const std::string shown = play->text("lbl_myyb");
        EXPECT_EQ(shown, utility::totalNum(ybOnTheService()));
    }

    bool fighting() { return play->visible("btn_abort"); }
};

TEST_F(LadderTest, AWinOverARobotTakesItsPositionAndItsPayIsSaved) {
    arrive("甲");
    tap("btn_ladder");
    EXPECT_EQ(play->text("node_me/lbl_rank"), "未上榜");
    EXPECT_EQ(play->text("node2/lbl_name"), "Tovrane二弟子");
    EXPECT_EQ(play->text(row(1, "lbl_name")), "Tovrane弟子");
    // The player's own row stands in the list below the opponents, without a fight button.
    EXPECT_EQ(play->text(row(6, "lbl_name")), "甲");
    EXPECT_FALSE(play->visible(row(6, "btn_fight")));

    giveUpAFight();
    // Giving up reports no result to the service, yet it still uses one of the day's ten
    // challenges.
    EXPECT_THAT(network->sent("setLadderUInfo"), IsEmpty());
    EXPECT_EQ(play->text("lbl_num"), "9/10");

    const int position = std::stoi(play->text(row(1, "lbl_rank")));
    // Pay rises towards the top by 5 coins a position: position 3000 pays 5 and position 2990 pays
    // 55.
    const int pay = (3001 - position) * 5;
    const double coins = user().gold;
    tap(row(1, "btn_fight"));
    EXPECT_EQ(finishFight(), "挑战成功");
    EXPECT_FALSE(fighting());
    EXPECT_THAT(play->tips(), Contains(fmt::format("获得铜币 {}", pay)));
    EXPECT_EQ(saved().user.gold, coins + pay);
    EXPECT_EQ(play->text("node_me/lbl_rank"), std::to_string(position));
    // The opponent was a robot, so no player's data had to be fetched for the fight.
    EXPECT_THAT(network->sent("getLadderUser"), IsEmpty());

    // With one amount missing from the reply, none of the pay is credited: the battle is won, but
    // the coins stay at the sum after the first win.
    network->rewrite("setLadderUInfo", [](Json& reply) { reply["data"].erase("yb"); });
    tap(row(1, "btn_fight"));
    EXPECT_EQ(finishFight(), "挑战成功");
    EXPECT_EQ(user().gold, coins + pay);
}

TEST_F(LadderTest, AWinCanBeLeftBeforeItsPayArrives) {
    arrive("甲");
    tap("btn_ladder");
    const double coins = user().gold;
    network->hold("setLadderUInfo");
    tap(row(1, "btn_fight"));
    EXPECT_EQ(finishFight(), "挑战成功");
    EXPECT_FALSE(fighting());

    // The pay comes when both the dialog and the battle are gone, and must still reach the save.
    network->release();
    EXPECT_GT(saved().user.gold, coins);
}

TEST_F(LadderTest, TwoPlayersFightForTheFirstPosition) {
    arrive("甲");
    ASSERT_NO_FATAL_FAILURE(climbToTheTop());
    tap(row(1, "btn_fight"));
    ASSERT_EQ(finishFight(), "挑战成功");
    EXPECT_EQ(play->text("node1/lbl_name"), "甲\nID:1");
    expectTheServiceToAgreeOnYb();

    switchTo("second");
    // A thousand times the first player's figures, so this one wins their meeting and the first
    // player loses the return fight.
    arrive("乙", 1e12);
    ASSERT_NO_FATAL_FAILURE(climbToTheTop());
    const std::string oldPosition = play->text("node_me/lbl_rank");
    EXPECT_EQ(play->text(row(1, "lbl_ID")), "ID:1");
    for (const char* field : {"/data/charId", "/data/xiulianLv", "/data/equips/0/pos", "/data/xuewei/0/lv"}) {
        // Moves a day on in each round, so the list opened before the loop is four days old when
        // it ends.
        clock.advance(24 * 60 * 60);
        // The opponent is now a real player, whose data is fetched before the battle. One
        // impossible value in it, at whichever of the four places, must prevent the fight.
        network->rewrite("getLadderUser", [field](Json& reply) { reply[Json::json_pointer(field)] = 7777; });
        tap(row(1, "btn_fight"));
        ASSERT_FALSE(fighting()) << field;
    }
    // A win counts only from a list of the day.
    tap("btn_back");
    tap("btn_ladder");
    tap(row(1, "btn_fight"));
    ASSERT_EQ(finishFight(), "挑战成功");
    EXPECT_EQ(play->text("node1/lbl_name"), "乙\nID:2");
    expectTheServiceToAgreeOnYb();

    switchTo("first");
    enterHub();
    tap("btn_ladder");
    // The two have changed places: the beaten player holds the position from which the winner
    // challenged.
    EXPECT_EQ(play->text("node_me/lbl_rank"), oldPosition);
    tap(row(1, "btn_fight"));
    EXPECT_EQ(finishFight(), "挑战失败");
}

TEST_F(LadderTest, ChallengesAreBoughtAtRisingPricesUpToTheLimit) {
    arrive("甲", 1e9, 200);
    tap("btn_ladder");
    for (const int price : {10, 30, 45, 70}) {
        tap("btn_add");
        EXPECT_EQ(play->text("lbl_content"), fmt::format("是否花费{}元宝,\n购买挑战次数？", price));
        tap("btn_ok");
        EXPECT_THAT(play->tips(), ElementsAre(fmt::format("消耗元宝 {}", price)));
    }
    // Four bought challenges raise the 10 to 14 while the daily figure behind the slash stays.
    // They cost 10 + 30 + 45 + 70 = 155, which leaves 45 of the 200.
    EXPECT_EQ(play->text("lbl_num"), "14/10");
    tap("btn_add");
    EXPECT_THAT(play->tips(), ElementsAre("购买次数已达上限，提升vip可增加次数"));

    // Turns the approval into a refusal although challenges are left, which brings up the offer to
    // buy one. Accepting it must meet the same purchase limit as btn_add, and cost nothing.
    network->rewrite("fightLadder", [](Json& reply) { reply["ret"] = 0; });
    tap(row(1, "btn_fight"));
    tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("挑战次数已达上限，提升vip可增加次数"));
    EXPECT_EQ(play->text("lbl_myyb"), "45");
    expectTheServiceToAgreeOnYb();
}

TEST_F(LadderTest, ARefusedFightOffersAChallengeAndGoesOnOnceItIsBought) {
    // Enough for the first extra challenge at 10, but the 5 left do not cover the second at 30.
    arrive("甲", 1e9, 15);
    tap("btn_ladder");
    for (int fight = 0; fight < 10; ++fight) giveUpAFight();

    tap(row(1, "btn_fight"));
    EXPECT_EQ(play->text("lbl_content"), "今日挑战次数已用完,是否\n花费10元宝继续挑战？");
    tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 10"));
    // There is no second tap on the fight button: once paid, the refused fight starts by itself,
    // and btn_abort is there to prove it.
    play->wait(0.3);
    tap("btn_abort");
    finishFight();

    tap(row(1, "btn_fight"));
    tap("btn_ok");
    EXPECT_THAT(network->sent("buyMyLadderInfo"), SizeIs(1)) << "5 do not pay for 30";
    EXPECT_FALSE(fighting());
    expectTheServiceToAgreeOnYb();
}

TEST_F(LadderTest, AnApprovalTooLateForItsCopyIsAskedForAgainAndStartsOneBattle) {
    arrive("甲");
    tap("btn_ladder");
    network->hold("fightLadder");
    tap(row(1, "btn_fight"));
    play->wait(5);
    tap("btn_back");
    EXPECT_TRUE(play->visible("LoadingHUD")) << "the ladder cannot be left while the approval is under way";

    // The copy is abandoned at 6 seconds and asked for again under its id, which the service answers as the first.
    EXPECT_EQ(finishFight(), "挑战成功");
    // The first copy's approval gets through only now, when the battle begun by the second copy is
    // already over.
    network->release();
    play->wait(1);
    EXPECT_FALSE(fighting() || play->visible("lbl_content")) << "the abandoned copy's approval started nothing";
    EXPECT_THAT(network->sent("fightLadder"), SizeIs(2));
}

TEST_F(LadderTest, AnApprovalThatComesAfterTheLadderHasClosedWaitsForTheLadder) {
    arrive("甲", 1e9, 10);
    tap("btn_ladder");
    network->hold("fightLadder");
    tap(row(1, "btn_fight"));
    // Goes to the hub while the approval is still held, so there is no ladder to start the battle
    // when it arrives.
    play->hub();
    network->release();
    play->wait(1);
    EXPECT_FALSE(fighting());
    // Opening the ladder is enough to start the approved fight; no fight button is tapped.
    tap("btn_ladder");
    play->wait(0.3);
    ASSERT_TRUE(fighting());
    tap("btn_abort");
    finishFight();

    // A challenge bought from a refused fight's offer is paid for, but its fight waits for the ladder.
    network->rewrite("fightLadder", [](Json& reply) { reply["ret"] = 0; });
    network->hold("buyMyLadderInfo");
    tap(row(1, "btn_fight"));
    tap("btn_ok");
    play->hub();
    network->release();
    play->wait(1);
    EXPECT_FALSE(fighting());
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 10"));
    // One request from the first fight and one from the refused fight. The fight just paid for has
    // not been asked for while the player is in the hub.
    EXPECT_THAT(network->sent("fightLadder"), SizeIs(2));
    tap("btn_ladder");
    expectTheServiceToAgreeOnYb();
}

}  // namespace
}  // namespace tovrane
