/*
 * Checks the score boards and the ladder with snapshots uploaded by real clients. A ladder win
 * takes three steps in the helpers: getLadderRank offers positions, fightLadder approves a fight,
 * and setLadderUInfo reports the win with the player's snapshot. The tests leave out, repeat or
 * reorder these steps, or move seats by SQL between them, and then read the positions back. Boards
 * need no such preparation, as an upload is judged by itself and kept if it beats the player's
 * best.
 */
#include <fmt/core.h>

#include "server/ServiceFixture.h"
#include "server/store/Connection.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Boards);
TEST_ON_EACH_DATABASE(Ladder);

Response uploadScore(Client& player, const Json& fields, const std::string& board = "chaos1") {
    return player.upload("setRankUInfo1", board, snapshotOf(player, fields).dump());
}

// Takes the fields by value because the position beaten is added to them as the rank.
Response reportWin(Client& player, int position, Json fields = Json::object()) {
    fields["rank"] = position;
    return player.upload("setLadderUInfo", "0", snapshotOf(player, fields).dump());
}

// Asking is more than reading: the positions returned are the ones the service will accept in a
// report.
std::vector<int> offersFor(Client& player) {
    const Json list = player.confirmed("getLadderRank")["list"];
    std::vector<int> positions;
    for (const Json& entry : list) positions.push_back(entry[1]);
    return positions;
}

// 0 stands for a player without a seat.
int positionOf(Client& player) {
    return player.confirmed("getLadderRank")["my"];
}

/// Beats the best opponent on offer.
Json climb(Client& player) {
    // Offers run from the worst position to the best, so the last has the lowest number. The list
    // has to be fetched before the report, and each fight approved for it; a refused report shows
    // up as null data.
    const int target = offersFor(player).back();
    player.confirmed("fightLadder");
    return reportWin(player, target).data();
}

TEST_P(Boards, KeepTheBestScoreWithTheRecordThatMadeIt) {
    Client player = newPlayer();
    Client viewer = newPlayer();
    EXPECT_EQ(player.confirmed("getMyRank&r=chaos1&score=70"), R"({"key": "chaos1", "score": 70})"_json);
    const Json best = {{"score", 90}, {"charId", 3}};
    // Each upload is accepted, but the 80 that comes after 90 must not replace it or its charId.
    for (const Json& run : {Json{{"score", 70}}, best, Json{{"score", 80}}})
        EXPECT_EQ(uploadScore(player, run).ret(), 1);
    // An equal score is no improvement, so the answer is 0.
    EXPECT_EQ(player.send("getMyRank&r=chaos1&score=90").ret(), 0);

    // The name holds both kinds of quotes, which must survive SQL and JSON unchanged.
    const Json row = {{"uid", player.id}, {"uname", "侠客'1\""}, {"score", 90}, {"charId", 3}, {"headframe", 1}};
    EXPECT_EQ(viewer.confirmed("getRankByType1&r=chaos1"), Json::array({row}));
    EXPECT_EQ(viewer.confirmed("getRankByType1&r=chaos2"), Json::array());
    // Built by hand because send() would add the viewer's id, while u has to name the player
    // looked at.
    EXPECT_EQ(viewer.sendSigned(fmt::format("act=getRankUserInfo1&r=chaos1&u={}", player.id)).data(),
              snapshotOf(player, best));
    EXPECT_EQ(viewer.send("getRankUserInfo1&r=chaos1").ret(), 0);
}

TEST_P(Boards, ListTheTopFiftyWithTiesInOrderOfArrival) {
    for (int index = 0; index < 52; ++index) {
        Client player = newPlayer();
        // The first player's 1e300 is capped at 99999999999999. The others get index / 2, so ids
        // 51 and 52 tie at 25, and the earlier one is listed first.
        uploadScore(player, {{"score", index == 0 ? 1e300 : index / 2}});
    }
    const Json rows = newPlayer().confirmed("getRankByType1&r=chaos1");
    ASSERT_EQ(rows.size(), 50);
    EXPECT_THAT(rows[0], HasMembers(R"({"uid": 1, "score": 99999999999999})"));
    EXPECT_THAT(rows[1], HasMembers(R"({"uid": 51, "score": 25})"));
    EXPECT_THAT(rows[2], HasMembers(R"({"uid": 52, "score": 25})"));
    // After the first row come pairs of 25, 24 and so on, so the last row holds one of the two
    // scores of 1. The cut falls inside that tie, and the later player drops out.
    EXPECT_EQ(rows[49]["score"], 1);
}

TEST_P(Boards, RefuseRecordsThatAreUnsoundOrSomebodyElses) {
    Client player = newPlayer();
    const Json kFaults[] = {
        {{"uid", player.id + 1}},
        {{"score", -1}},
        {{"score", nullptr}},
        {{"charId", 5}},
        {{"headframe", 16}},
        {{"xiulianLv", 9999}},
        {{"uname", std::string(65, 'x')}},
        {{"uname", std::string("a\0b", 3)}},
        R"({"equips": [{"pos": 9}]})"_json,
        R"({"equips": [{"class": {"__cname": "GameData"}}]})"_json,
        R"({"xuewei": [{"id": 1, "type": 1, "lv": 121}]})"_json,
        {{"equips", Json::array({{{"desc", std::string(40'000, 'x')}}})}},
    };
    // Lays one fault at a time over an otherwise valid upload, so a refusal can have no other
    // cause. The message is shortened because one fault is 40'000 characters long.
    for (const Json& fault : kFaults) {
        Json fields = {{"score", 1}};
        fields.update(fault);
        EXPECT_EQ(uploadScore(player, fields).ret(), 0) << fault.dump().substr(0, 80);
    }
    for (const char* text : {"{", "[]", "{}"}) EXPECT_EQ(player.upload("setRankUInfo1", "chaos1", text).ret(), 0);
    // A refusal must also leave nothing behind on the board.
    EXPECT_EQ(player.confirmed("getRankByType1&r=chaos1"), Json::array());
}

TEST_P(Boards, UploadsShowAPremiumHeadFrameOnlyOnceItIsBought) {
    Client player = newPlayer(1000);
    // Sends the same frame to the board and to the ladder, since both show it to other players.
    // The fight is approved first, so that a refused report is due to the frame.
    const auto expectUploads = [&](int ret) {
        EXPECT_EQ(uploadScore(player, {{"score", 5}, {"headframe", 9}}).ret(), ret);
        player.confirmed("fightLadder");
        EXPECT_EQ(reportWin(player, offersFor(player).back(), {{"headframe", 9}}).ret(), ret);
    };
    expectUploads(0);
    EXPECT_EQ(player.confirmed("getRankByType1&r=chaos1"), Json::array());
    EXPECT_EQ(positionOf(player), 0);

    // The score of 4 is lower than the 5 that follows, so the later upload wins and its frame 9 is
    // the one listed.
    EXPECT_EQ(uploadScore(player, {{"score", 4}, {"headframe", 8}}).ret(), 1) << "a frame for coins is the game's";
    player.confirmed("buyHeadFrame&pid=9");
    expectUploads(1);
    Client other = newPlayer();
    EXPECT_EQ(uploadScore(other, {{"score", 6}, {"headframe", 9}}).ret(), 0) << "bought by another";
    EXPECT_THAT(player.confirmed("getRankByType1&r=chaos1")[0], HasMembers(R"({"score": 5, "headframe": 9})"));
}

// Nested deeply enough, such a field would make every reply that lists the player unreadable for the others.
TEST_P(Boards, DropFieldsThatTheGameDoesNotKnow) {
    Client player = newPlayer();
    const Json honest = snapshotOf(player, {{"score", 1}});
    Json padded = honest;
    // Puts 28 nested arrays both at the top and inside an item, since cleaning the top level alone
    // would miss the second.
    padded["padding"] = padded["equips"][0]["padding"] = Json::parse(std::string(28, '[') + std::string(28, ']'));
    EXPECT_EQ(uploadScore(player, padded).ret(), 1);
    EXPECT_EQ(player.confirmed("getRankUserInfo1&r=chaos1"), honest);
}

TEST_P(Ladder, ANewcomerCanClimbPastEveryRobot) {
    Client player = newPlayer();
    const Json ladder = player.confirmed("getLadderRank");
    EXPECT_EQ(ladder["my"], 0);
    EXPECT_EQ(ladder["top"], R"([["ladder_m1", 1, {}], ["ladder_m2", 2, {}], ["ladder_m3", 3, {}]])"_json);

    int prizes = 0;
    // A player without a seat counts as 3001, one behind the last robot. Each climb gets its own
    // day, so the daily allowance of fights cannot end the loop early.
    for (int position = 3001; position > 1; nextDay()) {
        const std::vector<int> offers = offersFor(player);
        // Five positions are offered until fewer lie ahead: from 4 there are three left.
        ASSERT_THAT(offers,
                    testing::AllOf(testing::SizeIs(std::min(5, position - 1)), testing::Each(testing::Lt(position))));
        // Finds a neighbour that is not smaller than the one before it, so reaching the end means
        // the offers strictly descend, as climb() relies on.
        EXPECT_EQ(std::ranges::adjacent_find(offers, std::less_equal()), offers.end());
        const Json win = climb(player);
        EXPECT_EQ(win["oldRank"], position);
        position = win["newRank"];
        prizes += win["yb"].get<int>();
    }
    EXPECT_EQ(prizes, 540);
    // Prizes are paid with the win itself, without a delivery through getChargeGold.
    EXPECT_EQ(balanceOf(player), 540);
    EXPECT_EQ(player.confirmed("getLadderRank")["top"][0], (Json{"ladder_p1", 1, snapshotOf(player, {{"rank", 1}})}));
    EXPECT_THAT(offersFor(player), testing::IsEmpty());
}

TEST_P(Ladder, AWinCountsOnceAfterAnApprovedFightForAnOfferedPosition) {
    Client player = newPlayer();
    const std::vector<int> offers = offersFor(player);
    EXPECT_EQ(reportWin(player, offers[1]).ret(), 0);
    player.confirmed("fightLadder");
    // Position 1 was not offered. The refusal does not use up the approved fight, which the next
    // line still spends.
    EXPECT_EQ(reportWin(player, 1).ret(), 0);
    EXPECT_EQ(reportWin(player, offers[1]).ret(), 1);
    // The one approval is spent, so a second win needs another fight.
    EXPECT_EQ(reportWin(player, offers[2]).ret(), 0);
    player.confirmed("fightLadder");
    // Offers descend, so this position lies behind the seat just won.
    EXPECT_EQ(reportWin(player, offers[0]).ret(), 0);
    EXPECT_EQ(positionOf(player), offers[1]);
}

// The seat may be lost to another's win between the list and the report, and a list made before midnight is stale.
TEST_P(Ladder, AWinCountsOnlyFromTheDaysListAndWithinReachOfTheSeatHeld) {
    Client player = newPlayer();
    // Gives the player a row, without which the updates by seat() would change nothing.
    climb(player);
    const auto seat = [&](int position) { executeSql(fmt::format("UPDATE ladder SET place = {}", position)); };
    seat(1204);
    const std::vector<int> offers = offersFor(player);
    player.confirmed("fightLadder");
    seat(2999);
    EXPECT_EQ(reportWin(player, offers.back()).ret(), 0);
    // From 1210 the same list and the same approved fight work again, so the refusal at 2999 was
    // about distance and cost the player nothing.
    seat(1210);
    EXPECT_THAT(reportWin(player, offers.front()).data(), HasMembers(R"({"oldRank": 1210})"));

    const std::vector<int> yesterdays = offersFor(player);
    nextDay();
    player.confirmed("fightLadder");
    EXPECT_EQ(reportWin(player, yesterdays.back()).ret(), 0);
    EXPECT_EQ(positionOf(player), offers.front());
    // A list made today is enough, and the fight approved above still stands.
    EXPECT_EQ(reportWin(player, offersFor(player).back()).ret(), 1);
}

// The screen asks for the lists whenever it opens; once they are saved, asking again waits for nobody's write.
TEST_P(Ladder, ListsThatChangeNothingWaitForNoWriter) {
    Client player = newPlayer();
    const Json first = player.confirmed("getLadderRank");
    // This second connection holds a write lock: on SQLite the whole database's, elsewhere the one
    // on the player's row. A request that wrote there would have to wait for the rollback, which
    // comes after the reply.
    Connection writer(database);
    if (GetParam() == Dialect::Sqlite) {
        writer.execute("BEGIN IMMEDIATE");
    } else {
        writer.execute("BEGIN");
        writer.execute(fmt::format("SELECT id FROM accounts WHERE id = {} FOR UPDATE", player.id));
    }
    EXPECT_EQ(player.confirmed("getLadderRank"), first);
    writer.execute("ROLLBACK");
}

TEST_P(Ladder, ARefusedFightNamesWhatTheNextChallengeCosts) {
    Client player = newPlayer(10);
    // The 10 daily fights and one bought make 11, and the price takes the whole balance.
    EXPECT_EQ(player.confirmed("buyMyLadderInfo"), R"({"cnt": 11, "buycnt": 1, "costyb": 10})"_json);
    for (int fight = 0; fight < 11; ++fight) player.confirmed("fightLadder");
    EXPECT_EQ(player.send("fightLadder").json(), R"({"ret": 0, "data": {"cnt": 0, "buycnt": 1}})"_json);
    EXPECT_EQ(player.confirmed("getMyLadderInfo")["cnt"], 0);
}

TEST_P(Ladder, TheBeatenPlayerSwapsPlacesAndKeepsTheMidnightsHeld) {
    Client holder = newPlayer();
    Client rival = newPlayer();
    climb(holder);
    climb(rival);
    // Ids start at 1 in the fresh database, so the holder gets place 1 and the rival place 4.
    executeSql("UPDATE ladder SET place = CASE player WHEN 1 THEN 1 ELSE 4 END");
    nextDay();
    EXPECT_THAT(climb(rival), HasMembers(R"({"oldRank": 4, "newRank": 1})"));
    EXPECT_EQ(positionOf(holder), 4);

    // Queued before the midnight prize, so the delivery must list it first.
    desk->grantCoins(holder.id, 5);
    nextDay();
    const auto before = balanceOf(holder);
    // Two midnights are due, one at place 1 and one at place 4. The check below pays 60 a day for
    // place 4, so 100 of the 160 came from place 1.
    EXPECT_EQ(holder.confirmed("getChargeGold"),
              R"([{"productId": 1, "gp": 5, "yb": 0}, {"productId": 103, "gp": 70000, "yb": 160}])"_json);
    EXPECT_EQ(holder.confirmed("getChargeGold"), Json::array());
    EXPECT_EQ(balanceOf(holder), before + 160);

    clock.advance(30 * kSecondsPerDay);
    // Thirty days away pay for seven midnights, which is the limit.
    EXPECT_EQ(holder.confirmed("getChargeGold")[0]["yb"], 7 * 60);
}

TEST_P(Ladder, ANewcomerPushesTheBeatenPlayerOff) {
    Client holder = newPlayer();
    Client newcomer = newPlayer();
    const int won = climb(holder)["newRank"];
    const int target = offersFor(newcomer).back();
    // Puts the holder on the very position that the newcomer was offered. The list is kept for the
    // day, so climb() finds the same target again.
    executeSql(fmt::format("UPDATE ladder SET place = {}", target));
    // The stored snapshot keeps the rank of the win, although the seat has moved since.
    EXPECT_EQ(newcomer.sendSigned(fmt::format("act=getLadderUser&u={}", holder.id)).data(),
              snapshotOf(holder, {{"rank", won}}));
    climb(newcomer);
    EXPECT_EQ(positionOf(newcomer), target);
    // The newcomer had no seat to give in exchange, so the beaten player is left without one.
    EXPECT_EQ(positionOf(holder), 0);
}

TEST_P(Ladder, RacingWinnersEachKeepAPlace) {
    std::vector<Client> players;
    for (int index = 0; index < 4; ++index) climb(players.emplace_back(newPlayer()));
    for (int round = 0; round < 20; ++round, nextDay()) {
        // Moves the seats in two steps, by way of negative numbers, so that no row lands on a
        // place that another still holds. Players 1 to 4 end on 2 to 5.
        executeSql("UPDATE ladder SET place = -player");
        executeSql("UPDATE ladder SET place = player + 1");
        for (Client& player : players) {
            ASSERT_EQ(offersFor(player).back(), 1);
            player.confirmed("fightLadder");
        }
        inParallel(4, [&](int index) { EXPECT_EQ(reportWin(players[index], 1).ret(), 1); });
        std::set<int> positions;
        for (Client& player : players) positions.insert(positionOf(player));
        // If the player from 3 wins first and then the one from 5, the first is swapped down to 5.
        // Whatever the order, four distinct places within 1 to 5 must remain, and one of them is
        // the top.
        ASSERT_THAT(positions,
                    testing::AllOf(testing::SizeIs(4), testing::Contains(1), testing::IsSubsetOf({1, 2, 3, 4, 5})));
    }
}

}  // namespace
}  // namespace tovrane::server
