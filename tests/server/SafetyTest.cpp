/*
 * Sends requests to a running service that it must refuse, breaks its storage under it and races
 * its writers, then checks both the answers and what the accounts hold afterwards. Each test runs
 * on every dialect with a fresh database, and the queries that say `u=1` count on the first
 * `newPlayer` being account 1. Players act through `Client`, while `executeSql`, `administer` and
 * a second `Database` reach the same storage from outside the service.
 */
#include <atomic>
#include <future>

#include <fmt/core.h>

#include "base/Signing.h"
#include "server/ServiceFixture.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Safety);

TEST_P(Safety, AnActionNeedsTheCookieOfItsAccount) {
    Client victim = newPlayer(100);
    Client thief = newPlayer();
    Client stranger(service->url(), "never logged in");
    // `getQiriGift` names the account by its installation, so `u` holds the first player's
    // `installation-1` there instead of a number.
    for (const char* query : {"act=costyb&cost=1&u=1", "act=cert&u=1", "act=getMyRank&r=chaos0&score=1&u=1",
                              "act=getQiriGift&u=installation-1"}) {
        EXPECT_EQ(thief.sendSigned(query).status, 403) << query;
        EXPECT_EQ(stranger.sendSigned(query).status, 403) << query;
    }
    EXPECT_EQ(stranger.sendSigned("act=getLadderUser&u=1").status, 403);
    EXPECT_EQ(thief.sendSigned("act=getLadderUser&u=1").status, 200);
    // Comes last because it shows that none of the refused actions took effect: the spend of 1
    // would have left 99.
    EXPECT_THAT(victim.login(), HasMembers(R"({"yb": 100, "iscert": 0, "gift_qiri_fetched": 0})"));
}

TEST_P(Safety, ACookieOutlastsARestartButNotTheNextLogin) {
    Client player = newPlayer();
    restart();
    player.url = service->url();
    player.confirmed("getSweepInfo");
    // Logs in to the same account from a second client, which replaces the cookie that `player`
    // still holds.
    Client(service->url(), player.installation).login();
    EXPECT_EQ(player.send("getSweepInfo").status, 403);
}

TEST_P(Safety, BadRequestsGetAnErrorStatusAndChangeNothing) {
    Client player = newPlayer(100);
    const std::string spend = "act=costyb&cost=1&u=1";
    // The key covers `info={}` although `info` travels in the body, so the same URL with the body
    // `info={ }` no longer matches and gets 403.
    const std::string upload =
        "cp.php?act=setRankUInfo1&r=chaos0&u=1&key=" + getSecretKey("act=setRankUInfo1&info={}&r=chaos0&u=1");
    // The requests go out in the order listed, while the array is being filled. The `pid`
    // 4294967297 is 2^32 + 1, which would pass for item 1 if it were cut to 32 bits.
    const std::pair<Response, int> cases[] = {
        {player.fetch("cp.php?" + spend), 403},
        {player.fetch("cp.php?act=costyb&cost=2&u=1&key=" + getSecretKey(spend)), 403},
        {player.fetch("cp.php?" + spend + "&key=" + getSecretKey(spend) + "&more=1"), 403},
        {player.fetch(upload, "info={}"), 200},
        {player.fetch(upload, "info={ }"), 403},
        {player.fetch(upload, "info={}&r=chaos1"), 400},
        {player.fetch(upload, "info=" + std::string(300'000, 'x')), 413},
        {player.fetch("cp.php?" + std::string(10'000, 'x')), 413},
        {player.fetch(""), 404},
        {player.sendSigned(spend, "notice.php"), 404},
        {player.send("giveMeEverything"), 404},
        {player.send("setLadderUInfo&r=0"), 405},
        {player.send("costyb"), 400},
        {player.send("costyb&cost=1.5"), 400},
        {player.send("costyb&cost=%zz"), 400},
        {player.send("costyb&cost=1&cost=2"), 400},
        {player.send("costyb&cost=99999999999999999999"), 400},
        {player.send("buyItem&pid=4294967297"), 400},
        {player.send("getRankByType1&r=%27%20OR%201"), 400},
        {player.sendSigned("act=login&pt=0&u="), 400},
    };
    // The pointer difference gives the index of the failing case, counted from 0.
    for (const auto& entry : cases) EXPECT_EQ(entry.first.status, entry.second) << "case " << &entry - cases;
    EXPECT_EQ(balanceOf(player), 100);
}

TEST_P(Safety, AnActionThatFailsHalfwayLeavesNoTrace) {
    Client player = newPlayer();
    desk->grantYb(player.id, 50);
    // The grant is taken out before the balance is written, which this makes impossible.
    executeSql("UPDATE accounts SET yb = 50 WHERE id = " + std::to_string(newPlayer().id));
    // The balances are now 0 and 50, so the index can be built, but paying out the grant would
    // make a second 50 and fails.
    executeSql("CREATE UNIQUE INDEX sabotage ON accounts (yb)");
    EXPECT_EQ(player.send("getChargeGold").status, 503);
    executeSql("DROP INDEX sabotage");
    // One grant is still there to collect, so the failed attempt also undid its removal.
    EXPECT_EQ(player.confirmed("getChargeGold").size(), 1);
    EXPECT_EQ(balanceOf(player), 50);
}

TEST_P(Safety, AWriterWaitingForTheDatabaseHoldsUpNoReader) {
    Client spender = newPlayer(10);
    Client reader = newPlayer();
    Database outsider(database);
    // Declared outside the block so that it is waited for after `blocker` is gone. Inside, its
    // destructor would wait for a spend that itself waits for the lock.
    std::future<Response> spending;
    {
        Transaction blocker(outsider, Access::Write);
        lockAccountById(blocker, spender.id);
        spending = std::async(std::launch::async, [&] { return spender.send("costyb&cost=10"); });
        for (int round = 0; round < 20; ++round) reader.confirmed("getRankByType1&r=chaos0");
    }
    EXPECT_EQ(spending.get().ret(), 1);
}

TEST_P(Safety, TheServiceOutlivesItsDatabaseGoingAway) {
    Client player = newPlayer(10);
    if (GetParam() == Dialect::Sqlite) {
        executeSql("ALTER TABLE accounts RENAME TO away");
    } else {
        // New connections are refused before the open ones are ended, or the service could
        // reconnect in between.
        administer("ALTER DATABASE " + databaseName + " ALLOW_CONNECTIONS false");
        administer("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = '" + databaseName +
                   "'");
    }
    EXPECT_EQ(player.send("costyb&cost=10").status, 503);
    EXPECT_EQ(player.sendSigned("act=syncTime").ret(), 1);

    if (GetParam() == Dialect::Sqlite) {
        executeSql("ALTER TABLE away RENAME TO accounts");
    } else {
        administer("ALTER DATABASE " + databaseName + " ALLOW_CONNECTIONS true");
    }
    // The whole balance of 10 can still be spent, so the 503 took nothing, and the same service
    // recovers without a restart.
    player.confirmed("costyb&cost=10");
}

TEST_P(Safety, ADatabaseFromALaterVersionIsLeftAlone) {
    executeSql("INSERT INTO schema_versions (version) VALUES (999)");
    // The constructor throws inside `restart`, which leaves `service` empty; `TearDown` can reset
    // it all the same.
    EXPECT_THROW(restart(), DatabaseError);
}

TEST_P(Safety, RacingSpendsThroughTwoInstancesTakeExactlyTheBalance) {
    const Service second({.database = database, .clock = &clock, .databaseThreads = 4});
    Client player = newPlayer(300);
    std::atomic<int> taken = 0;
    std::vector<Client> racers;
    // Odd racers use the fixture's service and even ones `second`, four on each.
    for (int index = 0; index < 8; ++index) racers.push_back(player.twin(index % 2 ? service->url() : second.url()));
    inParallel(8, [&](int index) {
        for (int attempt = 0; attempt < 25; ++attempt) {
            const Response response = racers[index].send("costyb&cost=3");
            EXPECT_EQ(response.status, 200);
            // A refused spend also has status 200, so only `ret` tells whether 3 were taken. The 8
            // * 25 attempts ask for 600, twice the balance, so exactly 100 of them must succeed.
            if (response.ret() == 1) taken += 3;
        }
    });
    EXPECT_EQ(taken, 300);
    EXPECT_EQ(balanceOf(player), 0);
}

}  // namespace
}  // namespace tovrane::server
