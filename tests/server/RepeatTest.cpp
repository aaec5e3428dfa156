#include <limits>
#include <thread>

#include <fmt/core.h>

#include "base/Signing.h"
#include "base/Url.h"
#include "server/ServiceFixture.h"
#include "server/store/Answers.h"
#include "server/store/Connection.h"
#include "server/store/Schema.h"

namespace tovrane::server {
namespace {

TEST_ON_EACH_DATABASE(Repeats);

/// Turn the schema back into that of version 2, whose table of answers is empty, but for the versions' table.
const std::vector<std::string> kBackToVersion2 = {
    "DROP TABLE answers",
    "ALTER TABLE accounts DROP COLUMN answers_moved_until",
    "DROP INDEX grants_by_number",
    "CREATE INDEX grants_by_player ON grants (player)",
    "DROP INDEX accounts_by_answers_expiry",
    "ALTER TABLE accounts DROP COLUMN latest_answers",
    "ALTER TABLE accounts DROP COLUMN answers_until",
    "CREATE TABLE answers (player BIGINT NOT NULL, request TEXT NOT NULL, answered_at BIGINT NOT NULL, body TEXT NOT "
    "NULL, PRIMARY KEY (player, request))",
};
constexpr const char* kAsVersion2 = "DELETE FROM schema_versions WHERE version >= 3";

/// Passes statements on, and tells the most parameters that any of them had.
class Recorder final : public Sql {
public:
    explicit Recorder(Sql& sql) : sql_(sql) {}

    Dialect dialect() const override { return sql_.dialect(); }
    std::vector<Row> run(std::string_view statement, std::span<const Cell> parameters,
                         std::span<const Cell> shape) override {
        mostParameters = std::max<std::int64_t>(mostParameters, std::ssize(parameters));
        return sql_.run(statement, parameters, shape);
    }

    std::int64_t mostParameters = 0;

private:
    Sql& sql_;
};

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
    EXPECT_THAT(bodies, testing::Each(fmt::format(R"({{"ret":1,"data":{{"cost":40}},"at":{}}})", clock.now())));
    EXPECT_EQ(balanceOf(player), 960);
}

TEST_P(Repeats, AnIdNamesOneRequestOfOnePlayerForTenMinutes) {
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

    clock.advance(kAnswerKeptFor);
    EXPECT_EQ(spend(player, "first"), 200);
    EXPECT_EQ(balanceOf(player), 970);
    clock.advance(1);
    EXPECT_EQ(spend(player, "third"), 200);
    EXPECT_EQ(spend(player, "first"), 200);
    EXPECT_EQ(balanceOf(player), 950);
    // Its new answer is kept in place of the old.
    EXPECT_EQ(spend(player, "first"), 200);
    EXPECT_EQ(balanceOf(player), 950);
    EXPECT_EQ(player.send("costyb&cost=10").ret(), 1);
    EXPECT_EQ(player.send("costyb&cost=10").ret(), 1);
    EXPECT_EQ(balanceOf(player), 930);
}

TEST_P(Repeats, AnIdThatNamedAnotherRequestIsRefusedWithAConflict) {
    Client player = newPlayer(1000);
    const Response first = player.send("costyb&cost=10&rid=X&t=1000");
    ASSERT_EQ(first.body, fmt::format(R"({{"ret":1,"data":{{"cost":10}},"at":{}}})", clock.now()));
    for (const char* other :
         {"buyItem&pid=6&rid=X", "costyb&cost=20&rid=X", "costyb&cell=2&cost=10&rid=X", "buyHeadFrame&pid=9&rid=X"}) {
        EXPECT_EQ(player.send(other).status, 409) << other;
    }
    // What a repeat may send anew: the device's clock, and the signature with it.
    EXPECT_EQ(player.send("costyb&cost=10&rid=X&t=1003").body, first.body);
    EXPECT_EQ(player.send("costyb&cost=10&rid=X").body, first.body);
    EXPECT_EQ(player.send("costyb&cost=%31%30&rid=X").body, first.body);
    EXPECT_EQ(balanceOf(player), 990);

    // An upload's record is one of its fields.
    const auto upload = [&](const Json& fields) {
        const std::string info = snapshotOf(player, fields).dump();
        const std::string key =
            getSecretKey(fmt::format("act=setRankUInfo1&info={}&r=chaos1&rid=Y&u={}", info, player.id));
        return player.fetch(fmt::format("cp.php?act=setRankUInfo1&r=chaos1&rid=Y&u={}&key={}", player.id, key),
                            "info=" + percentEncode(info));
    };
    const Response uploaded = upload({{"score", 70}});
    ASSERT_EQ(uploaded.ret(), 1);
    EXPECT_EQ(upload({{"score", 90}}).status, 409);
    EXPECT_EQ(upload({{"score", 70}}).body, uploaded.body);

    // An answer kept before the service knew its request answers any repeat of its id.
    executeSql(
        fmt::format(R"(UPDATE accounts SET latest_answers = 'kept   {} {{"ret":1,"data":{{"cost":7}}}}' WHERE id = {})",
                    clock.now(), player.id));
    EXPECT_EQ(player.send("buyItem&pid=6&rid=kept").body, R"({"ret":1,"data":{"cost":7}})");
    EXPECT_EQ(balanceOf(player), 990);
}

TEST_P(Repeats, EveryAnswerIsKeptForItsWindowHoweverManyCameAfterIt) {
    answerSweepEvery = std::chrono::milliseconds(20);
    restart();
    Client player = newPlayer(10'000);
    // How many answers the player keeps in its row, and beside it.
    const auto inRowOf = [&](const Client& owner) {
        const std::int64_t length =
            numberOf(fmt::format("SELECT LENGTH(latest_answers) FROM accounts WHERE id = {}", owner.id));
        const char* lineBreak = GetParam() == Dialect::Postgres ? "CHR(10)" : "CHAR(10)";
        const std::int64_t breaks = numberOf(fmt::format(
            "SELECT LENGTH(REPLACE(latest_answers, {}, '')) FROM accounts WHERE id = {}", lineBreak, owner.id));
        return length == 0 ? 0 : length - breaks + 1;
    };
    const auto besideOf = [&](const Client& owner) {
        return numberOf(fmt::format("SELECT COUNT(*) FROM answers WHERE player = {}", owner.id));
    };

    // The game lost the answer to the spend, and the player went on.
    const Response lost = player.send("costyb&cost=100&rid=lost");
    ASSERT_EQ(lost.ret(), 1);
    for (int request = 0; request < 1000; ++request)
        ASSERT_EQ(player.send(fmt::format("costyb&cost=1&rid=s{}", request)).ret(), 1) << request;
    EXPECT_EQ(player.send("costyb&cost=100&rid=lost").body, lost.body);
    EXPECT_EQ(player.send("costyb&cost=99&rid=lost").status, 409);
    EXPECT_EQ(player.send("costyb&cost=1&rid=s500").ret(), 1);
    EXPECT_EQ(balanceOf(player), 10'000 - 100 - 1000);
    EXPECT_LE(inRowOf(player), kAnswersKeptInRow);
    EXPECT_EQ(inRowOf(player) + besideOf(player), 1001);

    // Its window is exact, also for an answer beside the row, and a repeat after it acts again.
    clock.advance(kAnswerKeptFor);
    EXPECT_EQ(player.send("costyb&cost=100&rid=lost").body, lost.body);
    EXPECT_EQ(balanceOf(player), 10'000 - 1100);
    clock.advance(1);
    EXPECT_EQ(player.send("costyb&cost=100&rid=lost").ret(), 1);
    EXPECT_EQ(player.send("costyb&cost=100&rid=lost").ret(), 1);
    EXPECT_EQ(player.send("costyb&cost=1&rid=s0").ret(), 1);
    EXPECT_EQ(balanceOf(player), 10'000 - 1201);

    // Players who never come back.
    std::vector<Client> gone;
    for (int index = 0; index < 3; ++index) {
        Client& left = gone.emplace_back(newPlayer(100));
        for (int request = 0; request < 5; ++request) left.confirmed(fmt::format("costyb&cost=1&rid=g{}", request));
    }
    // A repeat finds none of theirs once they expire, and the sweep forgets them within a minute after, and every
    // answer beside a row that has expired.
    clock.advance(kAnswerKeptFor + 1);
    EXPECT_EQ(gone[0].send("costyb&cost=1&rid=g4").ret(), 1);
    EXPECT_EQ(balanceOf(gone[0]), 94);
    clock.advance(60);
    Client recent = newPlayer(100);
    recent.confirmed("costyb&cost=1&rid=r");
    const auto stillKept = [&] {
        return numberOf("SELECT COUNT(*) FROM accounts WHERE latest_answers <> ''") +
               numberOf("SELECT COUNT(*) FROM answers");
    };
    // The first player's answers and the other two who left are forgotten; the one who came back keeps only its new
    // one.
    for (int poll = 0; poll < 500 && stillKept() > 2; ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(stillKept(), 2);
    EXPECT_EQ(inRowOf(recent), 1);
    EXPECT_EQ(inRowOf(gone[0]), 1);
    EXPECT_EQ(numberOf(fmt::format("SELECT answers_moved_until FROM accounts WHERE id = {}", player.id)), 0);
}

TEST_P(Repeats, FourClientsOfOnePlayerRepeatingOneAnothersRequestsAreChargedOnceForEach) {
    constexpr int kClients = 4;
    constexpr int kRequests = 60;
    Client player = newPlayer(1'000'000);
    // Each request charges what no other does, so that its answer tells it.
    const auto costOf = [](int client, int request) { return 1 + client + kClients * request; };
    const auto spendOf = [&](int client, int request) {
        return fmt::format("costyb&cost={}&rid=c{}r{}", costOf(client, request), client, request);
    };
    const auto answerOf = [&](int client, int request) {
        return fmt::format(R"({{"ret":1,"data":{{"cost":{}}},"at":{}}})", costOf(client, request), clock.now());
    };
    std::vector<std::vector<std::string>> faults(kClients);
    inParallel(kClients, [&](int client) {
        Client twin = player.twin(service->url());
        const auto expect = [&](int owner, int request) {
            const Response response = twin.send(spendOf(owner, request));
            if (response.body != answerOf(owner, request))
                faults[client].push_back(spendOf(owner, request) + " got " + response.body);
        };
        for (int request = 0; request < kRequests; ++request) {
            expect(client, request);
            // Another client's, which may or may not have come yet, and an own one from long before.
            expect((client + 1) % kClients, request);
            if (request >= 20) expect(client, request - 20);
        }
    });
    for (const auto& found : faults) EXPECT_THAT(found, testing::IsEmpty());
    std::int64_t charged = 0;
    for (int client = 0; client < kClients; ++client) {
        for (int request = 0; request < kRequests; ++request) charged += costOf(client, request);
    }
    EXPECT_EQ(balanceOf(player), 1'000'000 - charged);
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

    // Numbers never come back, even to a game that acknowledged less than it was sent, and one beyond the last given
    // names that.
    desk->grantYb(player.id, 5);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 101, "gp": 0, "yb": 5, "id": 4}])"_json);
    desk->grantYb(player.id, 6);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=9"), R"([{"productId": 101, "gp": 0, "yb": 6, "id": 5}])"_json);
    EXPECT_EQ(balanceOf(player), 31);

    // A game that acknowledges nothing gets each grant once.
    desk->grantYb(player.id, 7);
    EXPECT_EQ(player.confirmed("getChargeGold"), R"([{"productId": 101, "gp": 0, "yb": 6},
                                                     {"productId": 101, "gp": 0, "yb": 7}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=5"), Json::array());
    EXPECT_EQ(balanceOf(player), 38);
    EXPECT_EQ(player.send("getChargeGold&paid=-1").status, 400);
}

TEST_P(Repeats, AGrantPaysIntoTheBalanceOnceWhateverTheGameSaysItSaved) {
    Client player = newPlayer();
    // The largest number names the last one given, and so acknowledges every grant delivered before.
    const std::string largest = fmt::format("getChargeGold&paid={}", std::numeric_limits<std::int64_t>::max());
    for (int grant = 1; grant <= 3; ++grant) {
        desk->grantYb(player.id, 100);
        EXPECT_EQ(player.confirmed(largest),
                  Json::parse(fmt::format(R"([{{"productId": 101, "gp": 0, "yb": 100, "id": {}}}])", grant)));
        EXPECT_EQ(player.confirmed(largest), Json::array());
        EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), Json::array());
        EXPECT_EQ(balanceOf(player), 100 * grant);
    }
    EXPECT_EQ(player.send("getChargeGold&paid=9223372036854775808").status, 400);
    desk->grantYb(player.id, 100);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 101, "gp": 0, "yb": 100, "id": 4}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"),
              R"([{"productId": 101, "gp": 0, "yb": 100, "id": 4, "again": 1}])"_json);
    EXPECT_EQ(player.confirmed(largest), Json::array());
    EXPECT_EQ(balanceOf(player), 400);

    // One past the last number given names the last.
    desk->grantYb(player.id, 5);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=5"), R"([{"productId": 101, "gp": 0, "yb": 5, "id": 5}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=6"), Json::array());
    EXPECT_EQ(balanceOf(player), 405);

    // Below an earlier one: what is not forgotten yet comes again, and adds nothing.
    desk->grantYb(player.id, 7);
    desk->grantCoins(player.id, 300);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=5"), R"([{"productId": 101, "gp": 0, "yb": 7, "id": 6},
                                                            {"productId": 1, "gp": 300, "yb": 0, "id": 7}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=6"),
              R"([{"productId": 1, "gp": 300, "yb": 0, "id": 7, "again": 1}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=2"),
              R"([{"productId": 1, "gp": 300, "yb": 0, "id": 7, "again": 1}])"_json);
    EXPECT_EQ(player.confirmed("getChargeGold"), R"([{"productId": 1, "gp": 300, "yb": 0}])"_json);
    EXPECT_EQ(player.confirmed(largest), Json::array());
    EXPECT_EQ(balanceOf(player), 412);
}

TEST_P(Repeats, GrantsComeByNumberAndALadderRewardSentAgainKeepsItsPlace) {
    Client player = newPlayer();
    const auto grantLadderReward = [&](int coins, int yb) {
        executeSql(
            fmt::format("INSERT INTO grants (player, kind, gp, yb) VALUES ({}, 103, {}, {})", player.id, coins, yb));
    };
    grantLadderReward(1000, 10);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 103, "gp": 1000, "yb": 10, "id": 1}])"_json);
    desk->grantYb(player.id, 5);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"),
              R"([{"productId": 103, "gp": 1000, "yb": 10, "id": 1, "again": 1},
                                                            {"productId": 101, "gp": 0, "yb": 5, "id": 2}])"_json);

    // The new ladder rewards are one, the last of the new grants.
    grantLadderReward(2000, 20);
    desk->grantCoins(player.id, 300);
    grantLadderReward(3000, 0);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=1"), R"([{"productId": 101, "gp": 0, "yb": 5, "id": 2, "again": 1},
                                                            {"productId": 1, "gp": 300, "yb": 0, "id": 3},
                                                            {"productId": 103, "gp": 5000, "yb": 20, "id": 4}])"_json);
    EXPECT_EQ(balanceOf(player), 35);

    // A game that acknowledges nothing still finds the ladder rewards as one, last, for it reads no further; what was
    // paid into the balance before is not paid again, nor listed as paid now.
    grantLadderReward(4000, 1);
    desk->grantCoins(player.id, 400);
    EXPECT_EQ(player.confirmed("getChargeGold"), R"([{"productId": 101, "gp": 0, "yb": 5},
                                                     {"productId": 1, "gp": 300, "yb": 0},
                                                     {"productId": 1, "gp": 400, "yb": 0},
                                                     {"productId": 103, "gp": 9000, "yb": 1}])"_json);
    EXPECT_EQ(balanceOf(player), 36);
}

TEST_P(Repeats, AnUpgradeKeepsTheAnswersInFlightAndForgetsTheNumbersThatAGameMadeUp) {
    Client player = newPlayer(1000);
    desk->grantCoins(player.id, 50);
    player.confirmed("getChargeGold&paid=0");
    service.reset();
    // More in flight than a row holds, which the upgrade puts into the row all the same.
    constexpr int kInFlight = kAnswersKeptInRow + 4;
    std::string inFlight = "INSERT INTO answers VALUES ";
    for (int answer = 0; answer < kInFlight; ++answer) {
        inFlight += fmt::format(R"({}({}, 'f{}', {}, '{{"ret":1,"data":{{"cost":{}}}}}'))", answer ? ", " : "",
                                player.id, answer, clock.now() - answer, 100 + answer);
    }
    // As the previous version left it, with what its flaw let a game do to the grants' numbers.
    for (const std::string& statement : kBackToVersion2) executeSql(statement);
    for (const std::string& statement : {
             fmt::format(R"(INSERT INTO answers VALUES ({0}, 'inflight', {1}, '{{"ret":1,"data":{{"cost":7}}}}'),
                                                       ({0}, 'old', {2}, '{{"ret":1,"data":{{"cost":8}}}}'))",
                         player.id, clock.now(), clock.now() - kAnswerKeptFor - 1),
             inFlight,
             fmt::format("INSERT INTO grants (player, kind, gp, yb, number) VALUES ({0}, 101, 0, 100, "
                         "-9223372036854775807), ({0}, 101, 0, 100, 9223372036854775807)",
                         player.id),
             fmt::format("UPDATE grant_numbers SET last = -9223372036854775806 WHERE player = {}", player.id),
             std::string(kAsVersion2),
         }) {
        executeSql(statement);
    }
    restart();
    player.url = service->url();

    EXPECT_EQ(player.send("buyItem&pid=6&rid=inflight").body, R"({"ret":1,"data":{"cost":7}})");
    EXPECT_EQ(player.send("costyb&cost=10&rid=old").body,
              fmt::format(R"({{"ret":1,"data":{{"cost":10}},"at":{}}})", clock.now()));
    EXPECT_EQ(balanceOf(player), 990);
    // The answer just kept pushed most of them out of the row, and each is still found.
    for (int answer = 0; answer < kInFlight; ++answer) {
        EXPECT_EQ(player.send(fmt::format("buyItem&pid=6&rid=f{}", answer)).body,
                  fmt::format(R"({{"ret":1,"data":{{"cost":{}}}}})", 100 + answer));
    }
    EXPECT_EQ(balanceOf(player), 990);
    desk->grantYb(player.id, 5);
    EXPECT_EQ(player.confirmed("getChargeGold&paid=0"), R"([{"productId": 1, "gp": 50, "yb": 0, "id": 1, "again": 1},
                                                            {"productId": 101, "gp": 0, "yb": 5, "id": 2}])"_json);
    EXPECT_EQ(balanceOf(player), 995);
}

}  // namespace
}  // namespace tovrane::server

namespace tovrane::server {
namespace {

TEST_P(Repeats, TheAnswersThatAnUpgradePutIntoARowMoveBesideItInBoundedBatchesAndEachIsFound) {
    constexpr int kCarried = 20'000;
    Client player = newPlayer(1000);
    service.reset();
    for (const std::string& statement : kBackToVersion2) executeSql(statement);
    // As many answers of the last 10 minutes, which version 3 puts into the player's row.
    executeSql(fmt::format(R"(INSERT INTO answers (player, request, answered_at, body)
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {})
        SELECT {}, 'c' || i, {} - i % 600, '{{"ret":1,"data":{{"cost":' || i || '}}}}' FROM n)",
                           kCarried - 1, player.id, clock.now()));
    executeSql(kAsVersion2);

    // The upgrade as an instance makes it, seen statement by statement.
    {
        Connection connection(database, patienceFromNow(), Patience::Unbounded);
        connection.setDeadline(Deadline::max());
        connection.execute(GetParam() == Dialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN");
        Recorder recorder(connection);
        upgradeSchemaIn(recorder);
        connection.execute("COMMIT");
        EXPECT_LE(recorder.mostParameters, 6 * kAnswersMovedAtOnce);
    }
    EXPECT_EQ(numberOf("SELECT COUNT(*) FROM answers"), kCarried - kAnswersLeftInRow);

    restart();
    player.url = service->url();
    for (int request = 0; request < 40; ++request) {
        const std::string spend = fmt::format("costyb&cost=1&rid=n{}", request);
        const Response first = player.send(spend);
        ASSERT_EQ(first.ret(), 1) << spend << " got " << first.status << " " << first.body;
        EXPECT_EQ(player.send(spend).body, first.body);
    }
    for (int carried = 0; carried < kCarried; carried += 487) {
        EXPECT_EQ(player.send(fmt::format("costyb&cost=1&rid=c{}", carried)).body,
                  fmt::format(R"({{"ret":1,"data":{{"cost":{}}}}})", carried));
    }
    EXPECT_EQ(player.send(fmt::format("costyb&cost=1&rid=c{}", kCarried - 1)).ret(), 1);
    EXPECT_EQ(balanceOf(player), 1000 - 40);
}

}  // namespace
}  // namespace tovrane::server
