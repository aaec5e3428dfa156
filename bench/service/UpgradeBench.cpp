// Measures how long the service takes to bring a large database of the second schema version up to date: 200,000
// players and 5 million kept answers, on a PostgreSQL of its own that syncs to disk and on a SQLite file. Takes a few
// minutes; no figure has a floor. `upgrade_bench --old-database DB` only writes such a database at DB, for trying an
// upgrade by hand.

#include <chrono>
#include <string_view>

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/TempDir.h"
#include "server/OwnPostgres.h"
#include "server/store/Connection.h"
#include "server/store/Schema.h"

namespace tovrane::server {
namespace {

constexpr std::int64_t kPlayers = 200'000;
constexpr std::int64_t kAnswersEach = 25;
/// The second version forgot its answers 10 minutes after it gave them, and the upgrade carries only those.
constexpr UnixTime kAnswersKeptFor = 600;

/// A database as the service of the second version would have left it after a busy while: every player has a
/// grant on the way, and all the answers were given within the last 10 minutes, so that the upgrade carries every one.
void writeOldDatabase(const std::string& location) {
    upgradeSchema(location, 2);
    Connection sql(location);
    sql.setDeadline(Deadline::max());
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    if (isPostgres) sql.execute("SET statement_timeout = 0");
    const UnixTime now = SystemClock().now();
    // Counted by a recursive query, which both databases know, rather than row by row.
    const std::string counting = fmt::format(
        "WITH RECURSIVE players(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < {}), "
        "requests(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM requests WHERE k < {}) ",
        kPlayers, kAnswersEach);
    sql.execute("BEGIN");
    sql.execute(counting + fmt::format("INSERT INTO accounts (device_hash, session_hash, invitation_code, created_at, "
                                       "yb, charge_total) SELECT 'device-' || n, 'session-' || n, 'code-' || n, {}, "
                                       "n * 37 % 5000, n % 300 FROM players",
                                       now - 86'400));
    sql.execute(counting + fmt::format(R"(INSERT INTO answers (player, request, answered_at, body)
        SELECT n, 'rid-' || n || '-' || k, {} - (n * {} + k) % {},
               '{{"ret":1,"data":{{"cost":' || k || ',"yb":' || (n * 37 % 5000) || '}}}}'
        FROM players CROSS JOIN requests)",
                                       now, kAnswersEach, kAnswersKeptFor));
    sql.execute(counting + "INSERT INTO grants (player, kind, gp, yb, number) SELECT n, 101, 0, 5, 1 FROM players");
    sql.execute(counting + "INSERT INTO grant_numbers (player, last) SELECT n, 1 FROM players");
    sql.execute("COMMIT");
    // What the fill left to write out is not the upgrade's to pay for.
    if (isPostgres) {
        sql.execute("ANALYZE");
        sql.execute("CHECKPOINT");
    } else {
        sql.value<std::int64_t>("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

double secondsToUpgrade(const std::string& location) {
    writeOldDatabase(location);
    const auto start = std::chrono::steady_clock::now();
    upgradeSchema(location);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measureAll() {
    static_assert(kPlayers == 200'000 && kPlayers * kAnswersEach == 5'000'000, "the report says so");
    const std::string work = "An upgrade from version 2 of 200,000 players and 5,000,000 answers";
    {
        const OwnPostgres server(OwnPostgres::Syncs::Yes);
        fmt::print("{:<84}{:>6.1f} s\n", work + ", PostgreSQL", secondsToUpgrade(server.url()));
        std::fflush(stdout);
    }
    const TempDir folder;
    fmt::print("{:<84}{:>6.1f} s\n", work + ", SQLite", secondsToUpgrade(folder / "old.db"));
}

}  // namespace
}  // namespace tovrane::server

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--old-database") {
            tovrane::server::writeOldDatabase(argv[2]);
        } else {
            tovrane::server::measureAll();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
