/*
 * Sends purchases to the service as a player would, and checks both the reply and the balance that
 * is left. Prices, limits and terms have to come from the service, whatever amount a request
 * names, and a refusal must cost nothing. The steps of a test act on the same player, so each
 * expected balance builds on the one before and their order matters.
 */
#include <span>

#include "server/ServiceFixture.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Purchases);

/// A request, and what it leaves.
struct Step {
    const char* request;
    int ret;
    int balance;
};

// Reads the balance through a fresh login after each step, so a wrong charge shows at the step
// that made it.
void expectSteps(Client& player, std::span<const Step> steps) {
    for (const Step& step : steps) {
        EXPECT_EQ(player.send(step.request).ret(), step.ret) << step.request;
        EXPECT_EQ(player.login().at("yb"), step.balance) << step.request;
    }
}

TEST_P(Purchases, OnlyTheTablesDecideAmounts) {
    // The amounts in the requests are partly false on purpose. Achievement 20 pays 50 though 99999
    // is asked for, so 900 becomes 950; frame 9 costs 188 though the price says 1, which leaves
    // 762. Buying that frame again succeeds without a charge. The third sweep is refused with 597
    // left, so the limit stops it and not the balance.
    constexpr Step kSteps[] = {
        {"costyb&cost=0", 0, 1000},
        {"costyb&cost=-5", 0, 1000},
        {"costyb&cost=1001", 0, 1000},
        {"costyb&cost=100", 1, 900},
        {"upAchieve&pid=20&yb=99999", 1, 950},
        {"upAchieve&pid=20&yb=50", 0, 950},
        {"upAchieve&pid=11&yb=200", 0, 950},  // A step that pays coins.
        {"upAchieve&pid=9999&yb=1", 0, 950},
        {"buyHeadFrame&pid=9&price=1", 1, 762},
        {"buyHeadFrame&pid=9&price=188", 1, 762},
        {"buyHeadFrame&pid=1&price=0", 0, 762},  // A frame that costs coins.
        {"buyHeadFrame&pid=15&price=1", 0, 762},
        {"buyHeadFrame&pid=15&price=1", 0, 762},  // The refusal did not count as paid.
        {"buyItem&pid=21", 0, 762},
        {"buyItem&pid=22", 0, 762},
        {"buyItem&pid=6", 1, 672},
        {"sweep&pid=3", 0, 672},
        {"sweep&pid=1", 1, 647},
        {"sweep&pid=2", 1, 597},
        {"sweep&pid=1", 0, 597},
        {"updateDailyTask&pid=4", 0, 597},
        {"costyb&cost=597", 1, 0},
        {"buyXueWei", 0, 0},
        {"buyMyLadderInfo", 0, 0},
        {"grap&pid=1", 0, 0},
        {"startXiulian&m=2", -2, 0},
    };
    Client player = newPlayer(1000);
    expectSteps(player, kSteps);
}

TEST_P(Purchases, TheVipLevelRaisesTheSweepLimit) {
    Client player = newPlayer(100);
    // Raises the limit from two sweeps to three. They cost 3 * 25 = 75 of the 100, so a fourth
    // could be paid for and is refused by the limit alone.
    desk->charge(player.id, 12);
    for (int count = 1; count <= 3; ++count) {
        EXPECT_EQ(player.confirmed("sweep&pid=1"), (Json{{"cost", 25}, {"sweep", {{"cnt", count}}}}));
    }
    EXPECT_EQ(player.send("sweep&pid=1").ret(), 0);
    EXPECT_EQ(player.confirmed("getSweepInfo")["cnt"], 3);
}

TEST_P(Purchases, APetCellIsSoldOnceAtItsPriceAndNoneBeyondTheFifth) {
    // The two sales take 100 and 5000 from 6000 and leave 900, too little for the 2000 of cell 4.
    // Asking for that twice shows that a refused cell is not taken for one already paid.
    constexpr Step kSteps[] = {
        {"costyb&cell=2&cost=99", 0, 6000},  {"costyb&cell=1&cost=100", 0, 6000},
        {"costyb&cell=2&cost=100", 1, 5900}, {"costyb&cell=2&cost=100", 1, 5900},  // Paid already.
        {"costyb&cell=5&cost=5000", 1, 900}, {"costyb&cell=6&cost=5000", 0, 900},
        {"costyb&cell=4&cost=2000", 0, 900}, {"costyb&cell=4&cost=2000", 0, 900},  // The refusal was not counted.
    };
    Client player = newPlayer(6000);
    expectSteps(player, kSteps);
    EXPECT_EQ(player.confirmed("costyb&cell=5&cost=5000"), (Json{{"cost", 0}}));
}

TEST_P(Purchases, AcupointFightsAndRefreshes) {
    Client player = newPlayer(160);
    std::set<int> offer = player.confirmed("getXueWeiInfo")["list"];
    // The first refresh is free, the second costs 50 and the third 80. The 30 left do not pay for
    // a fourth.
    for (const int balance : {160, 110, 30}) {
        const std::set<int> next = player.confirmed("refreshXueWei")["list"];
        EXPECT_THAT(next,
                    testing::AllOf(testing::SizeIs(3), testing::IsSubsetOf({1, 2, 3, 4, 5, 6}), testing::Ne(offer)));
        EXPECT_EQ(balanceOf(player), balance);
        offer = next;
    }
    EXPECT_EQ(player.send("refreshXueWei").ret(), 0);

    // Kinds run from 1 to 6, so 0 and 7 test both edges. Each of the three on offer can be fought
    // once, which uses up the fights until one more is bought.
    for (int kind = 0; kind <= 7; ++kind) {
        EXPECT_EQ(player.send("fightXueWei&k=" + std::to_string(kind)).ret(), offer.contains(kind) ? 1 : 0);
    }
    const std::string fight = "fightXueWei&k=" + std::to_string(*offer.begin());
    EXPECT_EQ(player.send(fight).ret(), 0);
    EXPECT_THAT(player.confirmed("buyXueWei"), HasMembers(R"({"cnt": 1, "freshcnt": 3})"));
    EXPECT_EQ(player.confirmed(fight)["cnt"], 0);
    EXPECT_EQ(balanceOf(player), 0);
}

TEST_P(Purchases, TheBankTakesStakesOnlyWhileOpenAndKeepsItsTerms) {
    // Open from one second ahead to two. The stake is refused now, taken at the second that ends
    // the period, and refused one second later.
    settings.bank = {.id = 7, .stake = 100, .dailyReturn = 10, .period = Period{clock.now() + 1, clock.now() + 2}};
    restart();
    Client early = newPlayer(100);
    Client late = newPlayer(100);
    EXPECT_EQ(early.send("grap&pid=7").ret(), 0);
    clock.advance(2);
    EXPECT_EQ(early.send("grap&pid=1").ret(), 0);
    EXPECT_EQ(early.confirmed("grap&pid=7")["cost"], 100);
    clock.advance(1);
    EXPECT_EQ(late.send("grap&pid=7").ret(), 0);
    EXPECT_EQ(late.send("getBankAward").ret(), 0);

    // With the bank gone from the settings, the terms and the award can only come from what was
    // stored with the stake.
    settings.bank = {};
    restart();
    early.url = service->url();
    EXPECT_THAT(early.confirmed("getBankInfo")["activity"], HasMembers(R"({"value1": 100, "value2": 10})"));
    EXPECT_EQ(early.confirmed("getBankAward")["yb"], 100);
}

}  // namespace
}  // namespace tovrane::server
