#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/TempDir.h"
#include "server/Client.h"
#include "server/Operator.h"
#include "server/Service.h"
#include "server/store/Sql.h"
#include "support/ChildProcess.h"

namespace tovrane::server {

inline constexpr UnixTime kHour = 3600;

/// A service on an empty database of its own, at eight in the morning. Each test runs on SQLite and on PostgreSQL.
class OnEachDatabase : public testing::TestWithParam<Dialect> {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Also puts `settings` into effect. Clients made before must be given the new URL.
    void restart();

    /// A player who is logged in and holds `yb`.
    Client newPlayer(std::int64_t yb = 0);
    static std::int64_t balanceOf(Client& player) { return player.login().at("yb"); }

    void nextDay() { clock.set(startOfLocalDay(localDay(clock.now()) + 1) + 8 * kHour); }

    /// Runs a statement behind the service's back.
    void executeSql(const std::string& statement);
    /// The number that a query behind the service's back gives, such as a count.
    std::int64_t numberOf(const std::string& query);
    /// Runs one on the PostgreSQL server, from outside the test's database.
    static void administer(const std::string& statement);

    TempDir folder;
    const std::string databaseName = "test_" + randomToken(8);
    std::string database;
    ManualClock clock{startOfLocalDay(20'800) + 8 * kHour};
    Settings settings;
    /// Also put into effect by `restart`.
    std::chrono::milliseconds answerSweepEvery = std::chrono::minutes(1);
    std::optional<Service> service;
    std::optional<Operator> desk;

private:
    int players_ = 0;
};

inline void PrintTo(Dialect dialect, std::ostream* out) {
    *out << (dialect == Dialect::Sqlite ? "Sqlite" : "Postgres");
}

#define TEST_ON_EACH_DATABASE(Suite)                                                       \
    struct Suite : OnEachDatabase {};                                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Dialect::Sqlite, Dialect::Postgres), \
                             testing::PrintToStringParamName())

/// Matches a JSON object that has at least these members.
MATCHER_P(HasMembers, expected, "has " + std::string(expected)) {
    const Json members = Json::parse(expected);
    for (const auto& [key, value] : members.items()) {
        if (memberOf(arg, key) != value) return false;
    }
    return true;
}

/// What the game uploads for `player`, who wears one item, with `extra` merged in.
Json snapshotOf(const Client& player, const Json& extra);

/// Runs `work(0)` to `work(count - 1)`, each on its own thread, starting together.
void inParallel(int count, const std::function<void(int)>& work);

/// The program serving `database`, its log going to the file `log`.
ChildProcess serveLogging(const std::string& database, const std::string& log);

/// The lines of a log, and how many of them hold `part`.
std::vector<std::string> linesOf(const std::string& path);
std::int64_t countOf(const std::vector<std::string>& lines, std::string_view part);

}  // namespace tovrane::server
