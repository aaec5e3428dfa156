#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <fmt/core.h>

#include "base/Signing.h"
#include "server/Gateway.h"
#include "server/ServiceFixture.h"
#include "server/store/Connection.h"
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

struct Upgrades : OnEachDatabase {
    /// Replaces the database by an empty one of schema version 2.
    void makeOldDatabase() {
        service.reset();
        desk.reset();
        if (GetParam() == Dialect::Sqlite) {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database + suffix);
        } else {
            administer("DROP DATABASE " + databaseName + " WITH (FORCE)");
            administer("CREATE DATABASE " + databaseName);
        }
        upgradeSchema(database, 2);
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
