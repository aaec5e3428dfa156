#include "server/store/Schema.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include <fmt/core.h>

#include "base/Log.h"
#include "server/store/Answers.h"
#include "server/store/Connection.h"
#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

/// Any number will do, as long as every instance uses the same.
constexpr std::int64_t kMigrationLock = 0x746f7672;

/// A step of a version: a statement, or work that takes statements of its own, each of a bounded size.
struct Step {
    Step(const char* statement) : text(statement) {}
    Step(const char* summary, void (*steps)(Sql&)) : text(summary), work(steps) {}

    std::string_view text;
    void (*work)(Sql&) = nullptr;
};

// In these statements {key} stands for a primary key that numbers its rows by itself.
const std::vector<Step> kVersion1 = {
    R"(CREATE TABLE accounts (
        id {key},
        device_hash TEXT NOT NULL UNIQUE,
        session_hash TEXT NOT NULL UNIQUE,
        invitation_code TEXT NOT NULL UNIQUE,
        friend_code TEXT NOT NULL DEFAULT '',
        created_at BIGINT NOT NULL,
        certified BIGINT NOT NULL DEFAULT 0,
        yb BIGINT NOT NULL DEFAULT 0 CHECK (yb >= 0),
        charge_total BIGINT NOT NULL DEFAULT 0,
        month_card_until BIGINT NOT NULL DEFAULT 0,
        permanent_card BIGINT NOT NULL DEFAULT 0,
        welfare_claimed BIGINT NOT NULL DEFAULT 0,
        sign_in_claims BIGINT NOT NULL DEFAULT 0,
        newbie_claims BIGINT NOT NULL DEFAULT 0,
        cultivation_level BIGINT NOT NULL DEFAULT 0,
        cultivation_exp BIGINT NOT NULL DEFAULT 0,
        bank_activity BIGINT NOT NULL DEFAULT 0,
        bank_invested_at BIGINT NOT NULL DEFAULT 0,
        bank_stake BIGINT NOT NULL DEFAULT 0,
        bank_daily_return BIGINT NOT NULL DEFAULT 0,
        bank_claims_left BIGINT NOT NULL DEFAULT 0,
        ladder_best BIGINT NOT NULL DEFAULT 0,
        ladder_offered_from BIGINT NOT NULL DEFAULT 0,
        ladder_offered_day BIGINT NOT NULL DEFAULT 0,
        ladder_fight_open BIGINT NOT NULL DEFAULT 0,
        day BIGINT NOT NULL DEFAULT 0,
        day_announced BIGINT NOT NULL DEFAULT 0,
        day_card_paid BIGINT NOT NULL DEFAULT 0,
        day_sign_in_claimed BIGINT NOT NULL DEFAULT 0,
        day_newbie_claimed BIGINT NOT NULL DEFAULT 0,
        day_bank_claimed BIGINT NOT NULL DEFAULT 0,
        day_sweeps BIGINT NOT NULL DEFAULT 0,
        day_acupoint_fights BIGINT NOT NULL DEFAULT 0,
        day_acupoint_bought BIGINT NOT NULL DEFAULT 0,
        day_acupoint_refreshes BIGINT NOT NULL DEFAULT 0,
        day_ladder_fights BIGINT NOT NULL DEFAULT 0,
        day_ladder_bought BIGINT NOT NULL DEFAULT 0,
        day_cultivation_mode BIGINT NOT NULL DEFAULT 1,
        day_cultivation_seconds BIGINT NOT NULL DEFAULT 0,
        day_cultivation_started_at BIGINT NOT NULL DEFAULT 0,
        day_cultivation_stopped_at BIGINT NOT NULL DEFAULT 0))",

    R"(CREATE TABLE tallies (
        player BIGINT NOT NULL,
        kind BIGINT NOT NULL,
        item BIGINT NOT NULL,
        day BIGINT NOT NULL,
        times BIGINT NOT NULL,
        PRIMARY KEY (player, kind, item)))",

    R"(CREATE TABLE grants (
        id {key},
        player BIGINT NOT NULL,
        kind BIGINT NOT NULL,
        gp BIGINT NOT NULL,
        yb BIGINT NOT NULL))",
    "CREATE INDEX grants_by_player ON grants (player)",

    R"(CREATE TABLE ladder (
        place BIGINT NOT NULL PRIMARY KEY,
        player BIGINT NOT NULL UNIQUE,
        paid_day BIGINT NOT NULL))",
    R"(CREATE TABLE ladder_records (
        player BIGINT NOT NULL PRIMARY KEY,
        record TEXT NOT NULL))",

    R"(CREATE TABLE scores (
        board TEXT NOT NULL,
        player BIGINT NOT NULL,
        score BIGINT NOT NULL,
        scored_at BIGINT NOT NULL,
        name TEXT NOT NULL,
        hero BIGINT NOT NULL,
        head_frame BIGINT NOT NULL,
        record TEXT NOT NULL,
        PRIMARY KEY (board, player)))",
    "CREATE INDEX scores_best_first ON scores (board, score DESC, scored_at, player)",
};

const std::vector<Step> kVersion2 = {
    // The first answer to each request that named itself, so that a repeat is answered alike and charges nothing.
    R"(CREATE TABLE answers (
        player BIGINT NOT NULL,
        request TEXT NOT NULL,
        answered_at BIGINT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (player, request)))",
    // A grant keeps its number, 0 until it is first delivered, until the game acknowledges it.
    "ALTER TABLE grants ADD COLUMN number BIGINT NOT NULL DEFAULT 0",
    R"(CREATE TABLE grant_numbers (
        player BIGINT NOT NULL PRIMARY KEY,
        last BIGINT NOT NULL))",
};

const std::vector<Step> kVersion3 = {
    // An account keeps the first answers to its latest requests that named themselves, each with the request's action
    // and a digest of its fields, so that an id sent again with another request can be told; and when the last of them
    // expires, which lets a sweep find the accounts whose answers no repeat can ask for any more.
    "ALTER TABLE accounts ADD COLUMN kept_answers TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE accounts ADD COLUMN answers_until BIGINT NOT NULL DEFAULT 0",
    "CREATE INDEX accounts_by_answers_expiry ON accounts (answers_until) WHERE answers_until > 0",
    // Of the answers kept before, only those that a repeat may still ask for: given within the 10 minutes before the
    // latest. They name no request, and so answer any repeat of their id.
    "DELETE FROM answers WHERE answered_at < (SELECT MAX(answered_at) FROM answers) - 600",
    R"(UPDATE accounts SET
        kept_answers = (SELECT {answer_list} FROM answers WHERE answers.player = accounts.id),
        answers_until = (SELECT (MAX(answered_at) + 600) / 60 * 60 + 60 FROM answers WHERE answers.player = accounts.id)
        WHERE id IN (SELECT player FROM answers))",
    "DROP TABLE answers",
    // A number that a game made up was once counted on from, past the largest whole number and below 0, and beyond
    // what a game can hold exactly (2^53). Such a grant was paid into the balance, every time, and its number is one
    // that the game never pays: it goes. The player counts on from the largest number of the grants that remain.
    "DELETE FROM grants WHERE number < 0 OR number > 9007199254740992",
    R"(UPDATE grant_numbers SET last = COALESCE((SELECT MAX(number) FROM grants WHERE grants.player = grant_numbers.player), 0)
        WHERE last < 0 OR last > 9007199254740992)",
};

const std::vector<Step> kVersion4 = {
    // The answers that a player's row pushed out while a repeat may still ask for them, found by player and id, and
    // swept in the order they were given. An instance of version 2 that still serves finds the table it knew.
    R"(CREATE TABLE answers (
        player BIGINT NOT NULL,
        request TEXT NOT NULL,
        answered_at BIGINT NOT NULL,
        body TEXT NOT NULL,
        action TEXT NOT NULL DEFAULT '',
        digest TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (player, request)))",
    "CREATE INDEX answers_by_age ON answers (answered_at)",
    // Until when the row's player has answers in that table that a repeat may still ask for; 0 for none. The answers
    // kept in rows stay there.
    "ALTER TABLE accounts ADD COLUMN answers_moved_until BIGINT NOT NULL DEFAULT 0",
};

const std::vector<Step> kVersion5 = {
    // A page of grants is the lowest numbered, or the oldest not numbered yet: either is a range of this index,
    // however many the player has.
    "CREATE INDEX grants_by_number ON grants (player, number, id)",
    "DROP INDEX grants_by_player",
};

const std::vector<Step> kVersion6 = {
    // The answers kept in a row take a name that the versions before do not know. An instance of one of them that
    // still serves then fails on every account that it reads or writes, and answers 503, rather than keep fewer answers
    // in the row than this version looks for, or miss those that moved beside it.
    "ALTER TABLE accounts RENAME COLUMN kept_answers TO latest_answers",
    // Version 3 put every answer of its last 10 minutes into the rows. Of a row that holds more than a spend moves in
    // one statement, all but the newest move beside it, a bounded batch to a statement.
    {"Move beside them most answers of the rows that hold over 100", moveCrowdedAnswers},
};

/// A released version is never edited: a change is a new entry. An instance of an earlier version that still serves
/// learns of a new one only when it next checks, within half a minute; a new version that changes what it would
/// write wrongly also makes those statements fail, as version 6 does.
const std::vector<std::vector<Step>> kVersions = {kVersion1, kVersion2, kVersion3, kVersion4, kVersion5, kVersion6};

/// How long an upgrade waits for its connection. The rest of it has no limit.
constexpr std::chrono::seconds kUpgradeConnectPatience{60};

/// How long SQLite's first try for the writer's turn lasts, in milliseconds, before the instance says that it waits.
constexpr int kFirstTryForTheWriter = 1000;

/// The longest wait that SQLite's timeout can express, in milliseconds: about 24 days.
constexpr int kWaitAsLongAsItTakes = std::numeric_limits<int>::max();

/// How often PostgreSQL checks, during an upgrade's statement, that the instance which sent it is still there.
constexpr std::chrono::milliseconds kClientCheckInterval{1000};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A session on which nothing times out: neither a statement, nor a wait for a lock, nor the watchdog.
std::unique_ptr<Connection> connectForUpgrade(const std::string& location, bool watchesItsClient = true) {
    auto connection =
        std::make_unique<Connection>(location, Clock::now() + kUpgradeConnectPatience, Patience::Unbounded);
    connection->setDeadline(Deadline::max());
    if (connection->dialect() == Dialect::Sqlite) return connection;
    connection->execute("SET lock_timeout = 0");
    if (!watchesItsClient) return connection;
    try {
        // Otherwise the server would notice that a killed upgrader has gone only at the end of the statement under
        // way, which may take minutes, and the next instance would wait for an upgrade that nobody will commit.
        connection->execute(fmt::format("SET client_connection_check_interval = {}", kClientCheckInterval.count()));
    } catch (const DatabaseError&) {
        // A server older than 14, or on a system that cannot tell.
        return connectForUpgrade(location, false);
    }
    return connection;
}

/// The version as the schema's table says, which this program knows.
std::int64_t schemaVersionOf(Sql& sql) {
    const auto version = schemaVersionIn(sql);
    if (version > std::ssize(kVersions)) {
        throw DatabaseError(
            fmt::format("The database has schema version {}, which is newer than this program", version));
    }
    return version;
}

/// Begins the upgrade's transaction and takes the lock that upgrades share, waiting as long as another instance's
/// upgrade lasts: on PostgreSQL an advisory lock, on SQLite the writer's turn.
std::unique_ptr<Connection> beginUpgrade(const std::string& location) {
    auto connection = connectForUpgrade(location);
    if (connection->dialect() == Dialect::Postgres) {
        connection->execute("BEGIN");
        const auto isFree = connection->value<std::int64_t>(
            "SELECT CASE WHEN pg_try_advisory_xact_lock(?) THEN 1 ELSE 0 END", kMigrationLock);
        if (isFree != 1) {
            logging::info("Waiting for another instance to finish upgrading the database");
            connection->value<std::string>("SELECT pg_advisory_xact_lock(?)", kMigrationLock);
        }
        return connection;
    }
    connection->value<std::int64_t>(fmt::format("PRAGMA busy_timeout = {}", kFirstTryForTheWriter));
    try {
        connection->execute("BEGIN IMMEDIATE");
        return connection;
    } catch (const DatabaseError&) {
        // The writer's turn is held, perhaps by another instance's upgrade. A failed statement leaves its connection
        // unfit for use, so the wait has a new one.
    }
    logging::info("Waiting for the database's writer, which may be another instance upgrading it");
    connection = connectForUpgrade(location);
    connection->value<std::int64_t>(fmt::format("PRAGMA busy_timeout = {}", kWaitAsLongAsItTakes));
    connection->execute("BEGIN IMMEDIATE");
    return connection;
}

/// A step's first line, for the log.
std::string_view summaryOf(std::string_view statement) {
    constexpr std::size_t kLongest = 72;
    return statement.substr(0, std::min(statement.find('\n'), kLongest));
}

/// Applies the versions after `from` up to `to` in the transaction of `sql`, which holds the upgrades' lock.
void apply(Sql& sql, std::int64_t from, std::int64_t to) {
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    // A new database has nothing to carry over, and its creation is not worth a line each.
    const bool isUpgrade = from > 0;
    sql.execute("CREATE TABLE IF NOT EXISTS schema_versions (version BIGINT NOT NULL PRIMARY KEY)");
    const char* key = isPostgres ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY";
    // The kept answers of one player as the answers' store writes them, a line each: "id action digest time body",
    // here with neither action nor digest.
    const char* answerList =
        isPostgres ? "string_agg(request || '   ' || answered_at || ' ' || body, E'\\n' ORDER BY answered_at DESC)"
                   : "group_concat(request || '   ' || answered_at || ' ' || body, char(10))";
    for (std::int64_t version = from + 1; version <= to; ++version) {
        const auto& statements = kVersions[version - 1];
        for (std::size_t step = 0; step < statements.size(); ++step) {
            const auto start = Clock::now();
            const Step& current = statements[step];
            if (isUpgrade) {
                logging::info("Schema version {}, step {} of {}: {}", version, step + 1, statements.size(),
                              summaryOf(current.text));
            }
            if (current.work) {
                current.work(sql);
            } else {
                sql.execute(
                    fmt::format(fmt::runtime(current.text), fmt::arg("key", key), fmt::arg("answer_list", answerList)));
            }
            if (isUpgrade) {
                logging::info("Schema version {}, step {} of {} took {:.1f} s", version, step + 1, statements.size(),
                              secondsSince(start));
            }
        }
        sql.execute("INSERT INTO schema_versions (version) VALUES (?)", version);
    }
}

}  // namespace

std::int64_t latestSchemaVersion() {
    return std::ssize(kVersions);
}

std::int64_t schemaVersionIn(Sql& sql) {
    const char* const hasVersions =
        sql.dialect() == Dialect::Postgres
            ? "SELECT COUNT(*) FROM (SELECT to_regclass('schema_versions') AS found) AS lookup WHERE found IS NOT NULL"
            : "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_versions'";
    if (sql.value<std::int64_t>(hasVersions).value() == 0) return 0;
    return sql.value<std::int64_t>("SELECT COUNT(*) FROM schema_versions").value();
}

void upgradeSchemaIn(Sql& sql) {
    apply(sql, schemaVersionOf(sql), latestSchemaVersion());
}

std::int64_t upgradeSchema(const std::string& location, std::int64_t version) {
    version = std::min(version, latestSchemaVersion());
    const auto found = schemaVersionOf(*connectForUpgrade(location));
    if (found >= version) return found;

    const auto start = Clock::now();
    const auto connection = beginUpgrade(location);
    // Another instance may have upgraded it while this one waited.
    const auto from = schemaVersionOf(*connection);
    if (from >= version) {
        connection->execute("ROLLBACK");
        logging::info("Another instance upgraded the database to schema version {}", from);
        return from;
    }
    if (from > 0) logging::info("Upgrading the database from schema version {} to {}", from, version);
    apply(*connection, from, version);
    connection->execute("COMMIT");
    if (from > 0) logging::info("The database has schema version {}, after {:.1f} s", version, secondsSince(start));
    return version;
}

}  // namespace tovrane::server
