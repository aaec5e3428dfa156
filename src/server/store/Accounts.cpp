/*
 * Moves accounts between their table and the Account struct through one list of columns, which the
 * select, the reading of a row and the update all walk, so that they agree on names, order and
 * types. A caller loads an account, changes a copy and hands both to saveAccount, which writes
 * only the columns that differ. On Postgres the lock functions hold the row until the transaction
 * ends, so the load and the save belong in one transaction: otherwise another's change to the same
 * column could be overwritten in between.
 */
#include "server/store/Accounts.h"

#include <fmt/core.h>

#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

/// Calls `visit(column, field)` for every field of `account`, always in the same order.
void forEachColumn(auto& account, auto visit) {
    // A field missing from this list is neither loaded nor saved, and has its default after a
    // load. The names go into the SQL as they stand.
    visit("id", account.id);
    visit("device_hash", account.deviceHash);
    visit("session_hash", account.sessionHash);
    visit("invitation_code", account.invitationCode);
    visit("friend_code", account.friendCode);
    visit("created_at", account.createdAt);
    visit("certified", account.certified);
    visit("yb", account.yb);
    visit("charge_total", account.chargeTotal);
    visit("month_card_until", account.monthCardUntil);
    visit("permanent_card", account.permanentCard);
    visit("welfare_claimed", account.welfareClaimed);
    visit("sign_in_claims", account.signInClaims);
    visit("newbie_claims", account.newbieClaims);
    visit("cultivation_level", account.cultivationLevel);
    visit("cultivation_exp", account.cultivationExp);
    visit("bank_activity", account.bankActivity);
    visit("bank_invested_at", account.bankInvestedAt);
    visit("bank_stake", account.bankStake);
    visit("bank_daily_return", account.bankDailyReturn);
    visit("bank_claims_left", account.bankClaimsLeft);
    visit("ladder_best", account.ladderBest);
    visit("ladder_offered_from", account.ladderOfferedFrom);
    visit("ladder_offered_day", account.ladderOfferedDay);
    visit("ladder_fight_open", account.ladderFightOpen);
    visit("latest_answers", account.keptAnswers);
    visit("answers_until", account.answersUntil);
    visit("answers_moved_until", account.answersMovedUntil);
    visit("day", account.today.day);
    visit("day_announced", account.today.announced);
    visit("day_card_paid", account.today.cardPaid);
    visit("day_sign_in_claimed", account.today.signInClaimed);
    visit("day_newbie_claimed", account.today.newbieClaimed);
    visit("day_bank_claimed", account.today.bankClaimed);
    visit("day_sweeps", account.today.sweeps);
    visit("day_acupoint_fights", account.today.acupointFights);
    visit("day_acupoint_bought", account.today.acupointBought);
    visit("day_acupoint_refreshes", account.today.acupointRefreshes);
    visit("day_ladder_fights", account.today.ladderFights);
    visit("day_ladder_bought", account.today.ladderBought);
    visit("day_cultivation_mode", account.today.cultivationMode);
    visit("day_cultivation_seconds", account.today.cultivationSeconds);
    visit("day_cultivation_started_at", account.today.cultivationStartedAt);
    visit("day_cultivation_stopped_at", account.today.cultivationStoppedAt);
}

Row rowOf(const Account& account) {
    Row row;
    forEachColumn(account, [&](const char*, const auto& field) { row.emplace_back(field); });
    return row;
}

std::string columnList() {
    std::string list;
    const Account any;
    forEachColumn(any, [&](const char* column, const auto&) { list.append(list.empty() ? "" : ", ").append(column); });
    return list;
}

std::optional<Account> loadAccount(Sql& sql, std::string_view keyColumn, const Cell& key, bool isLocked = true) {
    static const std::string kColumns = columnList();
    // A default account shows the type of each cell, an integer or a string, in the order of the
    // columns.
    static const Row kShape = rowOf({});
    // A writing transaction has all of a SQLite database to itself.
    const char* lock = isLocked && sql.dialect() == Dialect::Postgres ? " FOR UPDATE" : "";
    // The column's name is pasted into the statement and so must come from the code; the key
    // itself is bound.
    auto rows =
        sql.run(fmt::format("SELECT {} FROM accounts WHERE {} = ?{}", kColumns, keyColumn, lock), {&key, 1}, kShape);
    if (rows.empty()) return std::nullopt;

    Account account;
    auto cell = rows.front().begin();
    // `Field` is the member's own type, so the cell must hold exactly that. Each call takes the
    // next cell, which is right only because the select lists the columns in this same order.
    forEachColumn(account,
                  [&]<class Field>(const char*, Field& field) { field = std::get<Field>(std::move(*cell++)); });
    return account;
}

}  // namespace

std::optional<Account> lockAccountById(Sql& sql, std::int64_t id) {
    return loadAccount(sql, "id", id);
}

std::optional<Account> lockAccountByDevice(Sql& sql, const std::string& deviceHash) {
    return loadAccount(sql, "device_hash", deviceHash);
}

std::optional<Account> lockAccountBySession(Sql& sql, const std::string& sessionHash) {
    return loadAccount(sql, "session_hash", sessionHash);
}

// Takes no row lock, so on Postgres the account may have changed by the time the caller uses it.
std::optional<Account> readAccountBySession(Sql& sql, const std::string& sessionHash) {
    return loadAccount(sql, "session_hash", sessionHash, false);
}

std::optional<std::int64_t> playerOfSession(Sql& sql, const std::string& sessionHash) {
    return sql.value<std::int64_t>("SELECT id FROM accounts WHERE session_hash = ?", sessionHash);
}

std::optional<std::int64_t> playerOfDevice(Sql& sql, const std::string& deviceHash) {
    return sql.value<std::int64_t>("SELECT id FROM accounts WHERE device_hash = ?", deviceHash);
}

std::optional<std::int64_t> playerOfInvitationCode(Sql& sql, const std::string& code) {
    return sql.value<std::int64_t>("SELECT id FROM accounts WHERE invitation_code = ?", code);
}

// Returns false when a unique value is already taken: the conflict inserts nothing, so RETURNING
// gives no row. It does not tell which value clashed. Columns not named here get the table's
// defaults.
bool createAccount(Sql& sql, const std::string& deviceHash, const std::string& sessionHash,
                   const std::string& invitationCode, std::int64_t now) {
    return sql
        .value<std::int64_t>(
            "INSERT INTO accounts (device_hash, session_hash, invitation_code, created_at) VALUES (?, ?, ?, ?) "
            "ON CONFLICT DO NOTHING RETURNING id",
            deviceHash, sessionHash, invitationCode, now)
        .has_value();
}

// If yb goes from 100 to 70 and today's sweeps from 2 to 3, the assignments are "yb = ?,
// day_sweeps = ?" with the values 70 and 3. When nothing has changed, no statement is run.
void saveAccount(Sql& sql, const Account& loaded, const Account& changed) {
    const Row before = rowOf(loaded);
    auto old = before.begin();
    std::string assignments;
    Row values;
    forEachColumn(changed, [&]<class Field>(const char* column, const Field& field) {
        // The step to the next old cell is part of the test, so that it happens for equal fields
        // too; otherwise the later fields would be compared with the wrong cells.
        if (std::get<Field>(*old++) == field) return;
        assignments += fmt::format("{}{} = ?", values.empty() ? "" : ", ", column);
        values.emplace_back(field);
    });
    if (values.empty()) return;
    // The placeholders are filled in order, so the id must come after all the assigned values.
    values.emplace_back(loaded.id);
    sql.run(fmt::format("UPDATE accounts SET {} WHERE id = ?", assignments), values, {});
}

}  // namespace tovrane::server
