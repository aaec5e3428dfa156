/*
 * Carries out the operator's commands, each as one write transaction on one player's account. All
 * of them go through changeAccount, which locks the account, applies the command's change, saves,
 * composes the answer and commits. Gifts of yb, coins and equipment take the further step of
 * grant, which leaves the account as it is and adds a waiting grant, whereas charge and giveCard
 * alter the account itself.
 */
#include "server/Operator.h"

#include <algorithm>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Failure.h"
#include "server/Settings.h"
#include "server/actions/Vip.h"
#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/store/Grants.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

constexpr UnixTime kMonthCardSeconds = 30 * kSecondsPerDay;

// Returns the amount so that it can stand inside an expression: a bad one throws before the grant
// is built or the total is raised. Both 0 and negative amounts are refused, so no command can take
// anything away.
std::int64_t checked(std::int64_t amount) {
    require(amount > 0 && amount <= kLargestAmount, fmt::format("The amount must be from 1 to {}", kLargestAmount));
    return amount;
}

/// Runs `change` on the player's account, and returns what `report` says of the result.
template <class Change, class Report>
std::string changeAccount(Database& database, std::int64_t player, Change change, Report report) {
    Transaction transaction(database, Access::Write);
    const auto loaded = lockAccountById(transaction, player);
    require(loaded.has_value(), fmt::format("There is no player {}", player));
    // The change works on a copy, so that saveAccount and the report have both the old and the new
    // state.
    Account account = *loaded;
    change(transaction, account);
    saveAccount(transaction, *loaded, account);
    // The report runs before the commit, so its queries see the change within the same
    // transaction, and a report that throws keeps the commit from being reached. The line is
    // returned only after the commit has succeeded.
    std::string line = fmt::format("Player {}: {}", player, report(transaction, *loaded, account));
    transaction.commit();
    return line;
}

/// `what` names the gift; `total` tells what waits then, from the player's waiting grants and account.
template <class Total>
std::string grant(Database& database, std::int64_t player, const Grant& gift, const std::string& what, Total total) {
    return changeAccount(
        database, player, [&](Sql& sql, Account&) { addGrant(sql, player, gift); },
        [&](Sql& sql, const Account&, const Account& account) {
            return fmt::format("granted {}, for the next visit to the hub; {}", what,
                               total(waitingGrants(sql, player), account));
        });
}

/// What the VIP screen promises on reaching a level.
std::int64_t welcomeCoins(int vipLevel) {
    const auto& privileges = gamedata::data().vip_config;
    // The row is looked up by its name and then indexed by the level itself; without such a row a
    // level brings 0 coins.
    const auto row = std::ranges::find(privileges, "addGold", &VipConfigRow::propName);
    return row == privileges.end() ? 0 : static_cast<std::int64_t>(row->lv.at(vipLevel));
}

}  // namespace

Operator::Operator(const std::string& database, const Clock* clock)
    : database_(std::make_unique<Database>(database)), clock_(clock) {}

Operator::~Operator() = default;

std::string Operator::grantYb(std::int64_t player, std::int64_t amount) {
    return grant(*database_, player, {.kind = GrantKind::Yb, .yb = checked(amount)}, fmt::format("{} yb", amount),
                 [](const WaitingGrants& waiting, const Account& account) {
                     // The grant has not touched the balance yet: with 500 yb on the account and
                     // 150 waiting, this one included, the line says 500 now and 650 then.
                     return fmt::format("the balance is {} yb, and {} yb then", account.yb, account.yb + waiting.yb);
                 });
}

std::string Operator::grantCoins(std::int64_t player, std::int64_t amount) {
    return grant(*database_, player, {.kind = GrantKind::Coins, .gp = checked(amount)}, fmt::format("{} coins", amount),
                 [](const WaitingGrants& waiting, const Account&) {
                     return fmt::format("{} coins wait in all", waiting.coins);
                 });
}

std::string Operator::grantEquip(std::int64_t player, std::int64_t equipId) {
    // The range is tested before the cast, which would otherwise wrap: 4294967297 would become 1
    // and could pass for another item.
    require(std::in_range<int>(equipId) && gamedata::data().equip.find(static_cast<int>(equipId)),
            fmt::format("There is no equipment {}", equipId));
    // Here gp carries the id of the equipment, where a grant of coins carries the amount in it.
    return grant(*database_, player, {.kind = GrantKind::Equip, .gp = equipId, .yb = 1},
                 fmt::format("an item of equipment {}", equipId), [](const WaitingGrants& waiting, const Account&) {
                     return fmt::format("{} items of equipment wait in all", waiting.equipment);
                 });
}

std::string Operator::charge(std::int64_t player, std::int64_t amount) {
    // Lives outside both lambdas, because the change adds it up and the report tells it.
    std::int64_t welcome = 0;
    return changeAccount(
        *database_, player,
        [&](Sql& sql, Account& account) {
            // Must be read before the total is raised, since the level follows from the total.
            // Going from level 2 to 5 makes three grants, for levels 3, 4 and 5; staying at the
            // same level makes none.
            const int levelBefore = vipLevelOf(account);
            account.chargeTotal += checked(amount);
            for (int level = levelBefore + 1; level <= vipLevelOf(account); ++level) {
                welcome += welcomeCoins(level);
                addGrant(sql, player, {.kind = GrantKind::Coins, .gp = welcomeCoins(level)});
            }
        },
        [&](Sql&, const Account& before, const Account& account) {
            return fmt::format(
                "charge total raised by {} to {}, VIP level {} (was {}), {} coins granted for the levels "
                "reached",
                amount, account.chargeTotal, vipLevelOf(account), vipLevelOf(before), welcome);
        });
}

std::string Operator::giveCard(std::int64_t player, Card card) {
    const UnixTime now = clock_ ? clock_->now() : SystemClock().now();
    return changeAccount(
        *database_, player,
        [&](Sql&, Account& account) {
            if (card == Card::Permanent) {
                account.permanentCard = 1;
            } else {
                // Counts from the later of the old end and now: a card with 10 days left then
                // lasts 40 days, and one that ran out long ago lasts 30 days from now, not from
                // its old end.
                account.monthCardUntil = std::max(account.monthCardUntil, now) + kMonthCardSeconds;
            }
        },
        [&](Sql&, const Account&, const Account& account) {
            if (card == Card::Permanent) return std::string("given the permanent card");
            return fmt::format("given a month card, which now lasts until {:%Y-%m-%d %H:%M} UTC",
                               fmt::gmtime(static_cast<std::time_t>(account.monthCardUntil)));
        });
}

}  // namespace tovrane::server
