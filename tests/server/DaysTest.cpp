/*
 * Checks what the change of day does to gifts, allowances, tasks, the bank and cultivation. The
 * tests set the clock close to midnight or step over it, then ask for the same things again:
 * allowances must refill, claims must open once, and calendars must move on only after a claim.
 * Balances are added up by hand, so a price or a payment that changes breaks the sums here.
 */
#include "server/ServiceFixture.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Days);

// These gifts name the player by the installation and not by the id, so send() does not fit.
Response claimGift(Client& player, const std::string& action) {
    return player.sendSigned("act=" + action + "&u=" + player.installation);
}

/// Uses up an allowance, and checks that it was exactly `times`.
void exhaust(Client& player, const std::string& request, int times, int refusal = 0) {
    for (int time = 0; time < times; ++time) player.confirmed(request);
    EXPECT_EQ(player.send(request).ret(), refusal) << request;
}

Json cultivation(Client& player, const std::string& request = "getXiulianInfo") {
    return player.confirmed(request)["xiulian"];
}

TEST_P(Days, AWeekAndADay) {
    Client player = newPlayer(10'000);
    // The eighth day shows how each calendar ends: the first starts again at 1, the second stays
    // at 7 and pays no more.
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        nextDay();
        const int before = player.login()["yb"];
        EXPECT_EQ(claimGift(player, "getQiriGift").data()["val"], day == 8 ? 1 : day);
        EXPECT_EQ(claimGift(player, "getQiriGift").ret(), 0);
        EXPECT_EQ(claimGift(player, "getXsGift").ret(), day == 8 ? 0 : 1);
        EXPECT_EQ(claimGift(player, "getXsGift").ret(), 0);
        exhaust(player, "updateDailyTask&pid=2", 1);
        exhaust(player, "buyItem&pid=13", 3, -2);
        exhaust(player, "sweep&pid=1", 2);
        exhaust(player, "fightLadder", 10);
        exhaust(player, "buyMyLadderInfo", 4);
        exhaust(player, "fightXueWei&k=" + player.confirmed("refreshXueWei")["list"][0].dump(), 3);
        cultivation(player, "startXiulian&m=2");
        clock.advance(5 * kHour);
        // Each day adds 1440, and the total is carried over: 4320 after the third day.
        EXPECT_EQ(cultivation(player)["exp"], day * 2 * 720);
        EXPECT_EQ(player.send("startXiulian&m=1").ret(), -1);

        // The factors are the allowances used up above, and the four prices in brackets belong to
        // the four extra ladder fights. A day costs 800 in all, so the 10'000 yb last for the
        // eight days.
        const Json expected = {{"yb", before + 15 - 3 * 180 - 2 * 25 - (10 + 30 + 45 + 70) - 70},
                               {"gift_qiri", day == 8 ? 1 : day},
                               {"gift_qiri_fetched", 1},
                               {"gift_xs", std::min(day, 7)},
                               {"gift_xs_fetched", 1},
                               {"speed_rate", day >= 6 ? 1 : 0}};
        EXPECT_THAT(player.login(), HasMembers(expected.dump()));
    }
}

TEST_P(Days, ADayIsNewOnceFromMidnightAndNeverComesBack) {
    Client player = newPlayer();
    player.confirmed("updateDailyTask&pid=1");
    const UnixTime midnight = startOfLocalDay(localDay(clock.now()) + 1);
    clock.set(midnight - 1);
    EXPECT_THAT(player.confirmed("getDailyTask"), HasMembers(R"({"is_new": false, "data": {"1": 1}})"));

    clock.set(midnight);
    // Another request on the new day comes first and must not use up the is_new mark, which
    // belongs to whoever first reads the tasks.
    player.confirmed("getSweepInfo");
    EXPECT_EQ(player.confirmed("getDailyTask"), (Json{{"is_new", true}, {"ts", midnight}, {"data", Json::object()}}));
    EXPECT_EQ(player.login()["daily_task"]["is_new"], false);

    player.confirmed("updateDailyTask&pid=1");
    // With the clock set back, the task done after midnight still counts as done. Otherwise a
    // clock that wavers around midnight would pay twice.
    clock.set(midnight - 1);
    EXPECT_EQ(player.send("updateDailyTask&pid=1").ret(), 0);

    clock.set(midnight + 2 * kSecondsPerDay);
    // The login carries the tasks as well, so this time it takes the mark and the next request
    // finds none.
    EXPECT_EQ(player.login()["daily_task"]["is_new"], true);
    EXPECT_EQ(player.confirmed("getDailyTask")["is_new"], false);
}

TEST_P(Days, CalendarsWaitForAnAbsentPlayer) {
    Client player = newPlayer();
    claimGift(player, "getQiriGift");
    clock.advance(5 * kSecondsPerDay);
    // Five days away move the claimed calendar one step, to 2, and the unclaimed one not at all.
    EXPECT_THAT(player.login(),
                HasMembers(R"({"gift_qiri": 2, "gift_qiri_fetched": 0, "gift_xs": 1, "gift_xs_fetched": 0})"));
}

TEST_P(Days, TheBankPaysBackOverFiveDays) {
    Client player = newPlayer(400);
    const Json info = player.confirmed("getBankInfo");
    EXPECT_EQ(info["bank"], Json::object());
    EXPECT_TRUE(info["activity"]["start"] <= info["curTime"] && info["curTime"] <= info["activity"]["end"]);
    player.confirmed("grap&pid=1");
    for (int left = 5; left > 0; --left) {
        EXPECT_THAT(player.confirmed("getBankInfo")["bank"], HasMembers(Json{{"d", left}, {"can", 1}}.dump()));
        // The first payment returns the price of 200 and four more give 20 each: 400 - 200 + 280 =
        // 480.
        EXPECT_EQ(player.confirmed("getBankAward")["yb"], left == 5 ? 200 : 20);
        EXPECT_EQ(player.send("getBankAward").ret(), 0);
        EXPECT_EQ(player.send("grap&pid=1").ret(), 0);
        EXPECT_THAT(player.confirmed("getBankInfo")["bank"], HasMembers(Json{{"d", left - 1}, {"can", 0}}.dump()));
        nextDay();
    }
    EXPECT_EQ(balanceOf(player), 480);
    // The plan can be bought again once its five payments are made, but not before.
    player.confirmed("grap&pid=1");
}

TEST_P(Days, CultivationGathersAtTheRateOfItsModeUntilMidnight) {
    Client player = newPlayer(200);
    EXPECT_THAT(cultivation(player), HasMembers(R"({"start": -1, "stop": -1, "mode": 1, "time": 0})"));
    EXPECT_EQ(player.send("startXiulian&m=3").ret(), 0);
    // The 200 yb would cover the 128 that this mode costs. It opens after the charge of 399 below.
    EXPECT_EQ(player.send("startXiulian&m=4").ret(), 0);
    EXPECT_EQ(player.send("upXiulian").ret(), 0);

    cultivation(player, "startXiulian&m=1");
    clock.advance(kHour);
    EXPECT_THAT(cultivation(player, "upXiulian"),
                HasMembers(R"({"level": 1, "exp": 49, "holdtime": 3600, "stop": -1})"));
    EXPECT_GT(cultivation(player, "stopXiulian")["stop"], 0);

    desk->charge(player.id, 399);
    // One hour is left of the day, so the run is given 3600 seconds.
    clock.set(startOfLocalDay(localDay(clock.now()) + 1) - kHour);
    EXPECT_THAT(cultivation(player, "startXiulian&m=4"), HasMembers(R"({"exp": 49, "time": 3600, "cost": 128})"));
    // A start during a run changes nothing: mode 4 goes on, and no second price is taken.
    EXPECT_THAT(cultivation(player, "startXiulian&m=2"), HasMembers(R"({"mode": 4, "cost": 0})"));
    nextDay();
    // The hour before midnight adds 720 to the 49, and nothing is gathered after it. The new day
    // also puts the mode back to 1.
    EXPECT_THAT(cultivation(player), HasMembers(R"({"exp": 769, "start": -1, "mode": 1, "time": 0})"));
    EXPECT_EQ(balanceOf(player), 72);
}

TEST_P(Days, CultivationEndsAtTheLastLevelOfTheTable) {
    Client player = newPlayer();
    const auto lastLevel = gamedata::data().lightattribute.size();
    // One level below the end and with plenty of experience, so the second attempt is refused by
    // the end of the table and not by a shortage.
    executeSql("UPDATE accounts SET cultivation_exp = 99999999, cultivation_level = " + std::to_string(lastLevel - 1));
    exhaust(player, "upXiulian", 1);
}

}  // namespace
}  // namespace tovrane::server
