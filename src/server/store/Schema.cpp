#include "server/store/Schema.h"

#include <fmt/core.h>

#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

/// Any number will do, as long as every instance uses the same.
constexpr std::int64_t kMigrationLock = 0x746f7672;

// In these statements {key} stands for a primary key that numbers its rows by itself.
const std::vector<std::string_view> kVersion1 = {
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

const std::vector<std::string_view> kVersion2 = {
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

const std::vector<std::string_view> kVersion3 = {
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

const std::vector<std::string_view> kVersion4 = {
    // A page of grants is the lowest numbered, or the oldest not numbered yet: either is a range of this index,
    // however many the player has.
    "CREATE INDEX grants_by_number ON grants (player, number, id)",
    "DROP INDEX grants_by_player",
};

/// A released version is never edited: a change is a new entry.
const std::vector<std::vector<std::string_view>> kVersions = {kVersion1, kVersion2, kVersion3, kVersion4};

}  // namespace

void migrate(Sql& sql) {
    const bool isPostgres = sql.dialect() == Dialect::Postgres;
    if (isPostgres) sql.value<std::string>("SELECT pg_advisory_xact_lock(?)", kMigrationLock);
    sql.execute("CREATE TABLE IF NOT EXISTS schema_versions (version BIGINT NOT NULL PRIMARY KEY)");

    auto version = sql.value<std::int64_t>("SELECT COUNT(*) FROM schema_versions").value();
    if (version > std::ssize(kVersions)) {
        throw DatabaseError(
            fmt::format("The database has schema version {}, which is newer than this program", version));
    }
    const char* key = isPostgres ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY";
    // The kept answers of one player as the answers' store writes them, a line each: "id action digest time body",
    // here with neither action nor digest.
    const char* answerList =
        isPostgres ? "string_agg(request || '   ' || answered_at || ' ' || body, E'\\n' ORDER BY answered_at DESC)"
                   : "group_concat(request || '   ' || answered_at || ' ' || body, char(10))";
    for (auto statements = kVersions.begin() + version; statements != kVersions.end(); ++statements) {
        for (const auto statement : *statements)
            sql.execute(
                fmt::format(fmt::runtime(statement), fmt::arg("key", key), fmt::arg("answer_list", answerList)));
        sql.execute("INSERT INTO schema_versions (version) VALUES (?)", ++version);
    }
}

}  // namespace tovrane::server
