#include <fmt/core.h>

#include "server/ServiceFixture.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Repeats);

TEST_P(Repeats, ARepeatedRequestIsAnsweredAsTheFirstAndChargesNothing) {
    Client player = newPlayer(1000);
    desk->charge(player.id, 12);
    for (const char* request : {"costyb&cost=30", "buyItem&pid=6", "sweep&pid=1", "buyMyLadderInfo", "startXiulian&m=2",
                                "buyHeadFrame&pid=9"}) {
        const std::int64_t before = balanceOf(player);
        const std::string named = fmt::format("{}&rid={}", request, std::hash<std::string_view>{}(request));
        const Response first = player.send(named);
        ASSERT_EQ(first.ret(), 1) << request << " got " << first.body;
        const std::int64_t charged = balanceOf(player);
        EXPECT_LT(charged, before) << request;
        EXPECT_EQ(player.send(named).body, first.body) << request;
        EXPECT_EQ(balanceOf(player), charged) << request;
    }
}

TEST_P(Repeats, OnlyTheFirstOfRacingRepeatsCharges) {
    Client player = newPlayer(1000);
    std::vector<std::string> bodies(6);
    inParallel(6, [&](int index) { bodies[index] = player.twin(service->url()).send("costyb&cost=40&rid=race").body; });
    EXPECT_THAT(bodies, testing::Each(R"({"ret":1,"data":{"cost":40}})"));
    EXPECT_EQ(balanceOf(player), 960);
}

TEST_P(Repeats, AnIdNamesOneRequestOfOnePlayerForADay) {
    Client player = newPlayer(1000);
    Client other = newPlayer(1000);
    const auto spend = [](Client& spender, const std::string& id) {
        return spender.send("costyb&cost=10&rid=" + id).status;
    };
    EXPECT_EQ(spend(player, "first"), 200);
    EXPECT_EQ(spend(other, "first"), 200);
    EXPECT_EQ(spend(player, "second"), 200);
    EXPECT_EQ(player.send("costyb&cost=1000&rid=refused").ret(), 0);
    EXPECT_EQ(player.send("costyb&cost=10&rid=refused").ret(), 1);
    for (const std::string& malformed :
         {std::string(), std::string("a%20b"), std::string("%C3%A9"), std::string(65, 'x')}) {
        EXPECT_EQ(spend(player, malformed), 400) << malformed;
    }
    EXPECT_EQ(balanceOf(player), 970);
    EXPECT_EQ(balanceOf(other), 990);

    clock.advance(kSecondsPerDay + 1);
    EXPECT_EQ(spend(player, "third"), 200);
    EXPECT_EQ(spend(player, "first"), 200);
    EXPECT_EQ(balanceOf(player), 950);
    EXPECT_EQ(player.send("costyb&cost=10").ret(), 1);
    EXPECT_EQ(player.send("costyb&cost=10").ret(), 1);
    EXPECT_EQ(balanceOf(player), 930);
}

TEST_P(Repeats, AGrantIsDeliveredUntilTheGameHasSavedIt) {
    Client player = newPlayer();
    desk->grantYb(player.id, 20);
    desk->grantCoins(player.id, 500);
    const Json both = R"([{"productId": 101, "gp": 0, "yb": 20, "id": 1},
                          {"productId": 1, "gp": 500, "yb": 0, "id": 2}])"_json;
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), both);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 101, "gp": 0, "yb": 20, "id": 1, "again": 1},
                                                            {"productId": 1, "gp": 500, "yb": 0, "id": 2, "again": 1}])"_json);
    EXPECT_EQ(balanceOf(player), 20);

    desk->grantEquip(player.id, 98);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=1"), R"([{"productId": 1, "gp": 500, "yb": 0, "id": 2, "again": 1},
                                                            {"productId": 102, "gp": 98, "yb": 1, "id": 3}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=3"), Json::array());
    EXPECT_EQ(player.confirmed("getChargeGold&paid=3"), Json::array());

    // Numbers never come back, even to a game that acknowledged less than it was sent.
    desk->grantYb(player.id, 5);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 101, "gp": 0, "yb": 5, "id": 4}])"_json);
    desk->grantYb(player.id, 6);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=9"), R"([{"productId": 101, "gp": 0, "yb": 6, "id": 10}])"_json);
    EXPECT_EQ(balanceOf(player), 31);

    // A game that acknowledges nothing gets each grant once.
    desk->grantYb(player.id, 7);
    EXPECT_EQ(player.confirmed("getChargeGold"), R"([{"productId": 101, "gp": 0, "yb": 6},
                                                     {"productId": 101, "gp": 0, "yb": 7}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=10"), Json::array());
    EXPECT_EQ(balanceOf(player), 38);
    EXPECT_EQ(player.send("getChargeGold&paid=-1").status, 400);
}

}  // namespace
}  // namespace tovrane::server
