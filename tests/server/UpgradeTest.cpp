#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "base/Signing.h"
#include "server/Gateway.h"
#include "server/PostgresProxy.h"
#include "server/ServiceFixture.h"
#include "server/store/Connection.h"
#include "server/store/Database.h"
#include "server/store/Schema.h"
#include "support/ChildProcess.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

/// Advisory locks of the test's database, held or waited for.
constexpr const char* kAdvisoryLocks =
    "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted = {} AND "
    "database = (SELECT oid FROM pg_database WHERE datname = current_database())";

/// Holds the database up for as long as the test likes: on SQLite the writer's turn, on PostgreSQL a long read of
/// the accounts, which an upgrade that changes them must wait out.
class Holdup {
public:
    explicit Holdup(const std::string& database) : connection_(database) {
        connection_.setDeadline(Deadline::max());
        if (connection_.dialect() == Dialect::Sqlite) {
            connection_.execute("BEGIN IMMEDIATE");
        } else {
            connection_.execute("SET idle_in_transaction_session_timeout = 0");
            connection_.execute("BEGIN");
            connection_.execute("LOCK TABLE accounts IN ACCESS SHARE MODE");
        }
    }

    void end() { connection_.execute("ROLLBACK"); }

private:
    Connection connection_;
};

/// How many of this process's sockets give up on data unacknowledged for `limit`.
int socketsWithUserTimeout(std::chrono::milliseconds limit) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        unsigned value = 0;
        socklen_t size = sizeof value;
        const int descriptor = std::stoi(entry.path().filename().string());
        if (getsockopt(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, &value, &size) == 0 && value == limit.count())
            ++count;
    }
    return count;
}

struct Upgrades : OnEachDatabase {
    /// Replaces the database by an empty one of schema version `version`.
    void makeOldDatabase(std::int64_t version = 2) {
        service.reset();
        desk.reset();
        if (GetParam() == Dialect::Sqlite) {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database + suffix);
        } else {
            administer("DROP DATABASE " + databaseName + " WITH (FORCE)");
            administer("CREATE DATABASE " + databaseName);
        }
        upgradeSchema(database, version);
    }

    /// A service that starts on a thread of its own.
    std::future<std::unique_ptr<Service>> startInstance() {
        return std::async(std::launch::async, [this] {
            return std::make_unique<Service>(
                ServiceOptions{.database = database, .clock = &clock, .databaseThreads = 4});
        });
    }

    /// Until a query behind the service's back gives `count`.
    void waitFor(const std::string& query, std::int64_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (numberOf(query) != count) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << query;
            std::this_thread::sleep_for(10ms);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Upgrades, testing::Values(Dialect::Sqlite, Dialect::Postgres),
                         testing::PrintToStringParamName());

TEST_P(Upgrades, AnUpgradeLongerThanARequestsDeadlineIsDoneWhileAnInstanceThatStartsMeanwhileWaitsForIt) {
    makeOldDatabase();
    const bool isPostgres = GetParam() == Dialect::Postgres;
    Holdup holdup(database);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess upgrade({SERVER_PROGRAM, "upgrade", "--db", database});
    // On PostgreSQL the command is then under way, waiting for the accounts; on SQLite both wait for the writer.
    if (isPostgres) waitFor(fmt::format(kAdvisoryLocks, "true"), 1);
    auto starting = startInstance();
    if (isPostgres) waitFor(fmt::format(kAdvisoryLocks, "false"), 1);

    std::this_thread::sleep_until(start + kDatabasePatience + 1s);
    EXPECT_EQ(starting.wait_for(0s), std::future_status::timeout);
    holdup.end();
    EXPECT_EQ(upgrade.readLine(), fmt::format("The database has schema version {}", latestSchemaVersion()));
    EXPECT_EQ(upgrade.wait(), 0);
    const auto started = starting.get();
    EXPECT_EQ(numberOf("SELECT COUNT(*) FROM schema_versions"), latestSchemaVersion());

    Client player(started->url(), "installation-1");
    player.login();
    desk.emplace(database, &clock);
    desk->grantYb(player.id, 10);
    player.confirmed("getChargeGold");
    player.confirmed("costyb&cost=4");
    EXPECT_EQ(balanceOf(player), 6);

    // Once the schema is current, an instance starts at once however long the database is held up.
    Holdup busy(database);
    auto restarting = startInstance();
    EXPECT_EQ(restarting.wait_for(kDatabasePatience), std::future_status::ready);
    busy.end();
    EXPECT_NE(restarting.get(), nullptr);
}

TEST_P(Upgrades, AnUpgradesConnectionsCarryNoLimitOfARequest) {
    if (GetParam() != Dialect::Postgres) GTEST_SKIP() << "SQLite has no connection to limit";
    makeOldDatabase();
    PostgresProxy proxy(std::getenv("TOVRANE_TEST_POSTGRES"));
    const std::string overTcp = proxy.url(databaseName);
    const Connection forRequests(overTcp);
    const int limited = socketsWithUserTimeout(kDatabasePatience);
    ASSERT_GE(limited, 1);

    Holdup holdup(database);
    auto upgrading = std::async(std::launch::async, [&] { return upgradeSchema(overTcp); });
    waitFor(
        "SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND locktype = 'relation' AND "
        "database = (SELECT oid FROM pg_database WHERE datname = current_database())",
        1);
    EXPECT_EQ(socketsWithUserTimeout(kDatabasePatience), limited);
    holdup.end();
    EXPECT_EQ(upgrading.get(), latestSchemaVersion());
}

/// Statements of the previous release, of schema version 3, as it sends them. Each of its transactions that writes,
/// for a request or an operator's command, begins with the first (by session, device or id alike), but for the sweep,
/// the last; the second is how it keeps an answer.
const std::vector<std::string> kPreviousVersionsStatements = {
    "SELECT id, device_hash, session_hash, invitation_code, friend_code, created_at, certified, yb, charge_total, "
    "month_card_until, permanent_card, welfare_claimed, sign_in_claims, newbie_claims, cultivation_level, "
    "cultivation_exp, bank_activity, bank_invested_at, bank_stake, bank_daily_return, bank_claims_left, ladder_best, "
    "ladder_offered_from, ladder_offered_day, ladder_fight_open, kept_answers, answers_until, day, day_announced, "
    "day_card_paid, day_sign_in_claimed, day_newbie_claimed, day_bank_claimed, day_sweeps, day_acupoint_fights, "
    "day_acupoint_bought, day_acupoint_refreshes, day_ladder_fights, day_ladder_bought, day_cultivation_mode, "
    "day_cultivation_seconds, day_cultivation_started_at, day_cultivation_stopped_at FROM accounts WHERE id = 1",
    R"(UPDATE accounts SET yb = 95, kept_answers = 'r1 costyb d 1767000000 {"ret":1,"data":{"cost":5}}', )"
    "answers_until = 1767000660 WHERE id = 1",
    "UPDATE accounts SET kept_answers = '', answers_until = 0 WHERE id IN (SELECT id FROM accounts WHERE "
    "answers_until > 0 AND answers_until <= 1767000660 ORDER BY answers_until LIMIT 100) RETURNING id",
};

TEST_P(Upgrades, ThePreviousVersionsStatementsFailOnceTheSchemaIsUpgradedAndItsDataStaysWhole) {
    makeOldDatabase(3);
    const auto run = [&](const std::string& statement) { Connection(database).execute(statement); };
    run("INSERT INTO accounts (device_hash, session_hash, invitation_code, created_at, yb) VALUES ('d', 's', 'c', 1, "
        "100)");
    for (const std::string& statement : kPreviousVersionsStatements) EXPECT_NO_THROW(run(statement)) << statement;
    run("UPDATE accounts SET yb = 95, kept_answers = 'r1 costyb d 1767000000 {}', answers_until = 1767000660");

    upgradeSchema(database);
    for (const std::string& statement : kPreviousVersionsStatements) {
        EXPECT_THROW(run(statement), DatabaseError) << statement;
    }
    EXPECT_EQ(numberOf("SELECT yb FROM accounts WHERE id = 1"), 95);
    EXPECT_EQ(numberOf("SELECT answers_until FROM accounts WHERE id = 1"), 1767000660);
    EXPECT_EQ(numberOf("SELECT COUNT(*) FROM accounts WHERE latest_answers = 'r1 costyb d 1767000000 {}'"), 1);
}

TEST_P(Upgrades, AnInstanceTakesNoRequestsOnceANewerVersionHasUpgradedTheDatabaseAndSaysWhyOnce) {
    const std::string why = "which a newer version of the service made";
    Client player = newPlayer(100);
    desk.reset();
    testing::internal::CaptureStderr();
    // As a newer version does: its statements differ, and so those of this one fail.
    executeSql(fmt::format("INSERT INTO schema_versions (version) VALUES ({})", latestSchemaVersion() + 1));
    executeSql("ALTER TABLE accounts RENAME COLUMN latest_answers TO newer_answers");
    EXPECT_EQ(player.send("costyb&cost=5&rid=a").status, 503);
    // A read whose statements still work is refused as soon as the instance has checked.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (player.send("getRankByType1&r=chaos1").status != 503 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    for (const char* request : {"getRankByType1&r=chaos1", "costyb&cost=5", "getChargeGold"})
        EXPECT_EQ(player.send(request).status, 503) << request;
    EXPECT_EQ(player.sendSigned("act=login&pt=0&u=" + player.installation).status, 503);
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    for (auto at = log.find(why); at != std::string::npos; at = log.find(why, at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << log;

    // Without a failed statement, within the check's period.
    service.reset();
    desk.reset();
    executeSql("ALTER TABLE accounts RENAME COLUMN newer_answers TO latest_answers");
    executeSql(fmt::format("DELETE FROM schema_versions WHERE version > {}", latestSchemaVersion()));
    Database watching(database, 50ms);
    EXPECT_NO_THROW(Transaction(watching, Access::Read));
    executeSql(fmt::format("INSERT INTO schema_versions (version) VALUES ({})", latestSchemaVersion() + 1));
    const auto refused = [&] {
        try {
            Transaction transaction(watching, Access::Read);
            return false;
        } catch (const DatabaseError&) {
            return true;
        }
    };
    const auto patience = std::chrono::steady_clock::now() + 10s;
    while (!refused() && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(refused());
}

TEST(InMemory, ADatabaseThatLivesOnOneConnectionGetsItsSchemaThere) {
    const ManualClock clock(1736510400);
    Gateway gateway(":memory:", clock, {});
    const std::string query = "act=login&u=installation-1";
    const Answer answer = gateway.answer({.target = fmt::format("/cp.php?{}&key={}", query, getSecretKey(query))});
    const HttpResponse response = std::get<DeferredResponse>(answer)();
    EXPECT_EQ(response.status, Status::Ok);
    EXPECT_TRUE(response.body.starts_with(R"({"ret":1,)")) << response.body;
}

}  // namespace
}  // namespace tovrane::server
