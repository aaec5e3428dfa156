/*
 * Gives each test its own database, a service on it and an operator's desk that shares the
 * service's clock, and removes them afterwards. `SetUp` chooses the database, then `restart`
 * builds the service from the fixture's current fields, so a test changes those first and
 * restarts. The free functions build uploads, run threads together and start the server as a child
 * process whose log can be searched.
 */
#include "server/ServiceFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <thread>

#include <fmt/core.h>

#include "model/player/UserData.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"
#include "server/store/Connection.h"

namespace tovrane::server {
namespace {

const char* postgresUrl() {
    return std::getenv("TOVRANE_TEST_POSTGRES");
}

}  // namespace

void OnEachDatabase::SetUp() {
    // The tests make many players, all from loopback.
    settings.newAccounts.burst = 0;
    if (GetParam() == Dialect::Sqlite) {
        database = folder / "a name with spaces.db";
    } else {
        if (!postgresUrl()) GTEST_SKIP() << "Needs a PostgreSQL server: run under scripts/with-postgres";
        administer("CREATE DATABASE " + databaseName);
        // The name is appended with `&`, so the URL in the environment must already have a `?` and
        // a parameter.
        database = fmt::format("{}&dbname={}", postgresUrl(), databaseName);
    }
    restart();
    desk.emplace(database, &clock);
}

void OnEachDatabase::TearDown() {
    service.reset();
    desk.reset();
    // Runs after a skipped `SetUp` too, hence the second check of the URL.
    if (GetParam() == Dialect::Postgres && postgresUrl()) administer("DROP DATABASE " + databaseName + " WITH (FORCE)");
}

void OnEachDatabase::restart() {
    // `emplace` destroys the running service before it builds the next, so the two never overlap.
    service.emplace(ServiceOptions{.database = database,
                                   .clock = &clock,
                                   .settings = settings,
                                   .databaseThreads = 4,
                                   .answerSweepEvery = answerSweepEvery});
}

Client OnEachDatabase::newPlayer(std::int64_t yb) {
    Client player(service->url(), fmt::format("installation-{}", ++players_));
    player.login();
    if (yb > 0) {
        desk->grantYb(player.id, yb);
        // The grant only reaches the balance once the player collects it.
        player.confirmed("getChargeGold");
    }
    return player;
}

void OnEachDatabase::executeSql(const std::string& statement) {
    Connection(database).execute(statement);
}

std::int64_t OnEachDatabase::numberOf(const std::string& query) {
    return Connection(database).value<std::int64_t>(query).value();
}

void OnEachDatabase::administer(const std::string& statement) {
    // Connects outside the test's database, since PostgreSQL cannot drop the database a session is
    // connected to.
    Connection(postgresUrl()).execute(statement);
}

Json snapshotOf(const Client& player, const Json& extra) {
    UserData user;
    user.name = fmt::format("侠客'{}\"", player.id);
    user.equips = {std::make_shared<EquipItem>()};
    user.equips[0]->damage = 12.5;
    Json snapshot = serialize(PlayerSnapshot::forScoreBoard(player.id, user, user.equips, 0));
    // The upload has a `score` only if `extra` brings one.
    snapshot.erase("score");
    snapshot.update(extra);
    return snapshot;
}

void inParallel(int count, const std::function<void(int)>& work) {
    std::latch ready(count);
    // Declared after `ready`, so the threads are joined before the latch goes away, and the
    // function returns only when all work is done.
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            work(index);
        });
    }
}

ChildProcess serveLogging(const std::string& database, const std::string& log) {
    // `exec` puts the server in the shell's place, so the child process is the server itself. The
    // paths are passed as arguments, which keeps spaces in them intact.
    return ChildProcess({"sh", "-c", "exec \"$0\" serve --db \"$1\" --port 0 2>\"$2\"", SERVER_PROGRAM, database, log});
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::int64_t countOf(const std::vector<std::string>& lines, std::string_view part) {
    // Counts lines, not occurrences: a line that holds `part` twice counts once.
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace tovrane::server
