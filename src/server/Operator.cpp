#include "server/Operator.h"

#include <algorithm>
#include <utility>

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

std::int64_t checked(std::int64_t amount) {
    require(amount > 0 && amount <= kLargestAmount, fmt::format("The amount must be from 1 to {}", kLargestAmount));
    return amount;
}

template <class Change>
void changeAccount(Database& database, std::int64_t player, Change change) {
    Transaction transaction(database, Access::Write);
    const auto loaded = lockAccountById(transaction, player);
    require(loaded.has_value(), fmt::format("There is no player {}", player));
    Account account = *loaded;
    change(transaction, account);
    saveAccount(transaction, *loaded, account);
    transaction.commit();
}

void grant(Database& database, std::int64_t player, const Grant& gift) {
    changeAccount(database, player, [&](Sql& sql, Account&) { addGrant(sql, player, gift); });
}

/// What the VIP screen promises on reaching a level.
std::int64_t welcomeCoins(int vipLevel) {
    const auto& privileges = gamedata::data().vip_config;
    const auto row = std::ranges::find(privileges, "addGold", &VipConfigRow::propName);
    return row == privileges.end() ? 0 : static_cast<std::int64_t>(row->lv.at(vipLevel));
}

}  // namespace

Operator::Operator(const std::string& database, const Clock* clock)
    : database_(std::make_unique<Database>(database)), clock_(clock) {}

Operator::~Operator() = default;

void Operator::grantYb(std::int64_t player, std::int64_t amount) {
    grant(*database_, player, {.kind = GrantKind::Yb, .yb = checked(amount)});
}

void Operator::grantCoins(std::int64_t player, std::int64_t amount) {
    grant(*database_, player, {.kind = GrantKind::Coins, .gp = checked(amount)});
}

void Operator::grantEquip(std::int64_t player, std::int64_t equipId) {
    require(std::in_range<int>(equipId) && gamedata::data().equip.find(static_cast<int>(equipId)),
            fmt::format("There is no equipment {}", equipId));
    grant(*database_, player, {.kind = GrantKind::Equip, .gp = equipId, .yb = 1});
}

void Operator::charge(std::int64_t player, std::int64_t amount) {
    changeAccount(*database_, player, [&](Sql& sql, Account& account) {
        const int levelBefore = vipLevelOf(account);
        account.chargeTotal += checked(amount);
        for (int level = levelBefore + 1; level <= vipLevelOf(account); ++level) {
            addGrant(sql, player, {.kind = GrantKind::Coins, .gp = welcomeCoins(level)});
        }
    });
}

void Operator::giveCard(std::int64_t player, Card card) {
    const UnixTime now = clock_ ? clock_->now() : SystemClock().now();
    changeAccount(*database_, player, [&](Sql&, Account& account) {
        if (card == Card::Permanent) {
            account.permanentCard = 1;
        } else {
            account.monthCardUntil = std::max(account.monthCardUntil, now) + kMonthCardSeconds;
        }
    });
}

}  // namespace tovrane::server
