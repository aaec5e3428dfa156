/*
 * Plays the acupoint screen from the player's side: taps go to named buttons, and the results are
 * read from labels, tips, requests sent, the balance at the service and the saved game. `network`
 * stands between the game and the service and can rewrite, drop or hold single answers, which is
 * how lost, refused and late replies are produced. Most of the tests enter through `open`, so
 * pills, equipment and levels must be set up before it is called.
 */
#include <nlohmann/json.hpp>

#include "core/utility.h"
#include "support/PlayTest.h"
#include "support/TestItems.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AcupointTest : PlayTest {
    AcupointTest() {
        play->hub();
        user().max_floor = kTopFloor;
    }
    void open(int yb = 1) {
        enterHubWithYb(yb);
        play->tap("btn_archive");
    }
    // Compares the question before answering it, since the price appears only there, and then
    // always agrees.
    void confirm(std::string_view button, std::string_view question) {
        play->tap(button);
        EXPECT_EQ(play->text("lbl_content"), question);
        play->tap("btn_ok");
    }
    // Expects exactly this one tip, so a refusal that shows a second message fails too.
    void expectRefusal(std::string_view button, const std::string& tip) {
        play->tap(button);
        EXPECT_THAT(play->tips(), ElementsAre(tip));
    }
    // The screen's figure and the service's books must agree; a purchase counted on one side only
    // shows up here.
    void expectBalance(int yb) {
        EXPECT_EQ(play->text("lbl_balance"), std::to_string(yb));
        EXPECT_EQ(ybOnTheService(), yb);
    }
};

TEST_F(AcupointTest, TheFirstRefreshIsFreeAndTheNextGrowDearer) {
    open(100);
    EXPECT_FALSE(play->visible("nd_freshgold"));
    play->tap("btn_refresh");
    EXPECT_EQ(play->text("nd_freshgold/lbl_gold"), "50");
    confirm("btn_refresh", "是否花费50元宝刷新灵台？");
    // The price is asked before the balance is checked. 100 - 50 leaves 50, which does not cover
    // 80, so only the free refresh and the first paid one were sent.
    confirm("btn_refresh", "是否花费80元宝刷新灵台？");
    EXPECT_EQ(network->sent("refreshXueWei").size(), 2U);

    confirm("btn_add", "是否花费30元宝购买次数？");
    // A bought attempt may exceed the daily three, and buying with this button starts no fight.
    // The balance is 100 - 50 - 30.
    EXPECT_EQ(play->text("lbl_num"), "4/3");
    EXPECT_THAT(network->sent("fightXueWei"), IsEmpty());
    expectBalance(20);
}

TEST_F(AcupointTest, ARefreshAfterMidnightIsBookedAsTheServiceCharged) {
    open(100);
    play->tap("btn_refresh");
    // Carries the clock into the next day while the screen still counts by the old one. It asks
    // for 50, but the service treats the refresh as the first of the day and charges nothing, and
    // its figure is the one to be shown.
    clock.advance(13 * 3600);
    confirm("btn_refresh", "是否花费50元宝刷新灵台？");
    expectBalance(100);
}

TEST_F(AcupointTest, AFailedPurchaseLeavesItsFightForTheNextPurchaseOfEitherButton) {
    // A purchase whose answer is lost is asked for again until its window closes, 9 minutes after it was sent, and one
    // that the service fails is given up after 8 faults; only then has it failed.
    bool isFailing = false;
    std::function<void(HttpResponse&)> failEveryTime = [&](HttpResponse& response) {
        if (!isFailing) return;
        response.status = 500;
        // A rewrite serves for one response, so the function registers itself again each time.
        // Clearing `isFailing` ends the chain.
        network->rewriteResponse("buyXueWei", failEveryTime);
    };
    const std::function<void()> failures[] = {
        // Every copy that fits in the window.
        [this] { network->drop("buyXueWei", 100); },
        [&] {
            // Must be set before the first response arrives, or the function would return without
            // renewing itself.
            isFailing = true;
            network->rewriteResponse("buyXueWei", failEveryTime);
        },
        [this] { network->rewrite("buyXueWei", [](Json& reply) { reply["ret"] = 0; }); },
    };
    // Counts over all three rounds, because the list of sent requests is never emptied.
    std::size_t fights = 0;
    for (const auto& fail : failures) {
        int kind = 0;
        network->rewrite("getXueWeiInfo", [&kind](Json& reply) {
            // No attempts left, so that the card's button has to offer a purchase first.
            reply["data"]["cnt"] = 0;
            // The second entry belongs to item2; its kind identifies the fight when it is sent at
            // last.
            kind = reply["data"]["list"][1];
        });
        // Enough for three purchases of 30, one of which fails in each round.
        open(90);
        fail();
        confirm("item2/btn_battle", "今日挑战次数已用完,是否\n花费30元宝继续挑战？");
        // Longer than the 9 minutes for which a lost purchase is repeated, so it has failed for
        // certain by the time the network recovers.
        play->wait(600);
        isFailing = false;
        network->heal("buyXueWei");
        EXPECT_EQ(network->sent("fightXueWei").size(), fights);

        // Refused, so that no battle opens over the screen.
        network->rewrite("fightXueWei", [](Json& reply) { reply["ret"] = 0; });
        confirm("btn_add", "是否花费30元宝购买次数？");
        const std::vector<HttpRequest> sent = network->sent("fightXueWei");
        ASSERT_EQ(sent.size(), ++fights);
        // The purchase came from the general button, yet it releases the fight that was waiting
        // for item2.
        EXPECT_THAT(sent.back().url, HasSubstr("&k=" + std::to_string(kind) + "&"));
        confirm("btn_add", "是否花费30元宝购买次数？");
        EXPECT_EQ(network->sent("fightXueWei").size(), fights) << "the fight waited for one purchase only";
        play->tap("btn_back");
    }
}

TEST_F(AcupointTest, AClearedBattleSavesItsPillsBeforeTheSummaryIsConfirmed) {
    EquipItem blade{.name = "blade", .pos = Slot::Weapon};
    // Strong enough to win each fight, so the battle runs through all 30 floors.
    blade.damage = blade.hit = blade.speed = blade.max_hp = 1e7;
    user().equips = {stamped(blade)};
    int pill = 0;
    // Leaves the reply as it is and only notes which pill the second card yields.
    network->rewrite("getXueWeiInfo", [&pill](Json& reply) { pill = acupointPill(reply["data"]["list"][1]); });
    open();
    play->tap("item2/btn_battle");
    play->until("txt_floor");
    play->tap("btn_speed");
    play->until("btn_ok");

    // Read before the summary is confirmed: a player who quits at this point must not lose the
    // pills.
    const int pills = saved().user.shopItemCount(pill);
    const std::string won = "获得 " + gamedata::data().item.at(pill).name + "x";
    EXPECT_GE(pills, 6);
    EXPECT_EQ(play->text("lbl_content"), "挑战完成\n\n" + won + std::to_string(pills) + "\n");
    // Every pill is announced on its own as "x1", while the summary adds them up.
    EXPECT_THAT(play->tips(), testing::Contains(won + "1").Times(pills));
    EXPECT_EQ(play->text("txt_floor"), "30");
    EXPECT_EQ(saved().user.defeat_monster, 30);

    play->tap("btn_ok");
    EXPECT_FALSE(play->visible("txt_floor"));
    EXPECT_EQ(play->text("lbl_num"), "2/3");
    play->tap("btn_back");
    EXPECT_EQ(play->text("txt_gold"), utility::totalNum(user().gold));
}

TEST_F(AcupointTest, AnAbortedBattleCostsOnlyTheFightAndAFourthIsBoughtOnTheWay) {
    user().equips = {stamped({.name = "blade", .pos = Slot::Weapon})};
    const auto abortBattle = [this] {
        play->until("txt_floor");
        play->tap("btn_abort");
        play->until("btn_ok");
        // An aborted battle has no winnings, so nothing follows the heading.
        EXPECT_EQ(play->text("lbl_content"), "挑战完成\n\n");
        play->tap("btn_ok");
    };
    open(40);
    for (const char* card : {"item1/btn_battle", "item2/btn_battle", "item3/btn_battle"}) {
        play->tap(card);
        abortBattle();
    }
    confirm("item1/btn_battle", "今日挑战次数已用完,是否\n花费30元宝继续挑战？");
    abortBattle();
    // 10 yb are left of 40, so agreeing this time buys nothing and the number of fights stays at
    // 4.
    confirm("item1/btn_battle", "今日挑战次数已用完,是否\n花费30元宝继续挑战？");

    EXPECT_EQ(network->sent("fightXueWei").size(), 4U);
    EXPECT_EQ(play->text("lbl_num"), "0/3");
    EXPECT_EQ(user().equips.size(), 1U);
    EXPECT_EQ(user().die_cnt, 0);
    expectBalance(10);
}

TEST_F(AcupointTest, ALateReplyOpensNoSecondBattleAndADefeatEndsInTheSummary) {
    open();
    network->hold("fightXueWei");
    play->tap("item1/btn_battle");
    // A reply later than 6 seconds is abandoned and asked for again; until one comes the overlay takes the tap.
    play->wait(5);
    play->tap("item2/btn_battle");
    network->release();
    play->until("btn_ok");
    // Without the strong blade the battle is lost on the way, and it still has to arrive at the
    // summary.
    EXPECT_LT(user().floor, 30);
    play->tap("btn_ok");
    EXPECT_FALSE(play->visible("txt_floor"));
    EXPECT_EQ(play->text("lbl_num"), "2/3") << "one fight was spent";
}

TEST_F(AcupointTest, ConversionSaysWhatIsMissing) {
    // Twelve pills and 40 yb are chosen so that one condition after another fails: source, target,
    // equal kinds, number of pills and finally the price.
    game().addShopItem(acupointPill(1), 12);
    open(40);
    play->tap("btn_lingdan");
    expectRefusal("btn_change", "请选择被转化的灵丹");
    play->tap("img_item2");
    expectRefusal("btn_change", "勾选转化后的灵丹");
    play->tap("img_select2");
    expectRefusal("btn_change", "不能转换相同灵丹");
    play->tap("img_select3");
    expectRefusal("btn_change", "被转化的灵丹数量不足");
    play->tap("img_item1");
    play->tap("btn_change");
    EXPECT_EQ(play->text("lbl_price"), "0");
    play->tap("img_num3");
    expectRefusal("btn_change", "被转化的灵丹数量不足");
    // This choice converts 10 pills for 50 yb: the pills suffice, the 40 yb do not. The refusal
    // comes before any payment is requested.
    play->tap("img_num2");
    expectRefusal("btn_change", "元宝不足");
    EXPECT_THAT(network->sent("costyb"), IsEmpty());
}

TEST_F(AcupointTest, ConversionMovesAndSavesThePillsThatWerePaidFor) {
    game().addShopItem(acupointPill(1), 10);
    open(60);
    play->tap("btn_lingdan");
    for (const char* choice : {"img_item1", "img_select3", "img_num2"}) play->tap(choice);
    EXPECT_EQ(play->text("lbl_price"), "50");
    network->hold("costyb");
    play->tap("btn_change");
    play->wait(11);
    // Changes every choice while the payment is still out. The conversion must use what was
    // selected when it was paid for, so kind 3 gets the pills and kind 4 none.
    for (const char* choice : {"img_item2", "img_select4", "img_num4"}) play->tap(choice);
    network->release();

    // A count of zero is shown as empty text.
    EXPECT_EQ(play->text("lbl_itemNum1"), "");
    EXPECT_EQ(play->text("lbl_itemNum3"), "10");
    EXPECT_EQ(play->text("lbl_itemNum4"), "");
    EXPECT_EQ(saved().user.shopItemCount(acupointPill(3)), 10);
    expectBalance(10);
}

TEST_F(AcupointTest, LevelsCostPillsAndStopAtAClosedTierAndAtTheTop) {
    for (const int kind : {1, 2, 3, 4}) game().addShopItem(acupointPill(kind), 11);
    // Ten stars make a tier: 10 is the full first tier, 41 is the first star of the fifth, and 120
    // is the top.
    user().xuewei[1].lv = 10;
    user().xuewei[2].lv = 41;
    user().xuewei[3].lv = 120;
    open();
    play->tap("btn_xuewei");
    play->tap("btn_up");
    EXPECT_EQ(play->text("lbl_name"), "璇玑穴1重1星");
    EXPECT_EQ(play->text("lbl_prop"), "最大HP 13");
    // The first star cost 6 of the 11 pills; the 5 left fall short of the 6 for the next, hence
    // the refusal below.
    EXPECT_EQ(play->text("lbl_num"), "5/6");
    EXPECT_EQ(saved().user.xuewei[0].lv, 1);
    expectRefusal("btn_up", "材料不足");

    play->tap("node_tap/img2");
    EXPECT_TRUE(play->visible("dot10"));
    expectRefusal("btn_up", "通关普通地牢试炼后开启2重");
    play->tap("node_tap/img3");
    EXPECT_TRUE(play->visible("dot1"));
    EXPECT_FALSE(play->visible("dot2"));
    // The tier now in progress is itself closed, so reaching its first star earlier does not allow
    // a second.
    expectRefusal("btn_up", "通关百层（困难）后开启5重");

    play->tap("node_tap/img4");
    EXPECT_EQ(play->text("lbl_num"), "已达顶峰");
    play->tap("btn_up");
    // At the top the button does nothing at all: no tip appears and no pill is taken.
    EXPECT_THAT(play->tips(), IsEmpty());
    EXPECT_EQ(user().shopItemCount(acupointPill(4)), 11);
}

}  // namespace
}  // namespace tovrane
