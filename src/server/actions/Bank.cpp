/*
 * Sells one investment at a time and pays it back in daily claims. `grap` charges the stake and
 * copies the offer's terms into the account; `getBankAward` pays from those copies, so a change of
 * the settings leaves a running investment as it was. `getBankInfo` likewise shows the account's
 * own terms while invested, and the offer's otherwise.
 */
#include "server/actions/Bank.h"

#include "model/rules/Bank.h"
#include "model/rules/Prices.h"

namespace tovrane::server {
namespace {

constexpr int kDaysPerRound = 7;

Period periodOf(const Call& call) {
    if (call.settings.bank.period) return *call.settings.bank.period;
    // Integer division rounds down to a whole round: day 20 gives 14, so the period covers days 14
    // to 20. Its end is the last second before day 21, because `grap` counts the end as still
    // open.
    const int firstDay = localDay(call.now) / kDaysPerRound * kDaysPerRound;
    return {startOfLocalDay(firstDay), startOfLocalDay(firstDay + kDaysPerRound) - 1};
}

/// An investment lasts through the day of its last claim.
bool isInvested(const Account& account) {
    return account.bankClaimsLeft > 0 || account.today.bankClaimed;
}

JsonText investment(const Account& account) {
    if (!isInvested(account)) return {};
    return {{"d", account.bankClaimsLeft},
            {"can", account.today.bankClaimed ? 0 : 1},
            {"pid", account.bankActivity},
            {"time", account.bankInvestedAt}};
}

}  // namespace

Reply getBankInfo(Call& call) {
    const Account& account = call.account;
    const BankActivity& offer = call.settings.bank;
    const Period period = periodOf(call);
    const JsonText activity = {{"id", offer.id},
                               {"start", period.start},
                               {"end", period.end},
                               {"value1", isInvested(account) ? account.bankStake : offer.stake},
                               {"value2", isInvested(account) ? account.bankDailyReturn : offer.dailyReturn}};
    return confirm({{"bank", investment(account)}, {"activity", activity}, {"curTime", call.now}});
}

Reply grap(Call& call) {
    Account& account = call.account;
    const BankActivity& offer = call.settings.bank;
    const Period period = periodOf(call);
    const bool isOpen = call.fields.integer("pid") == offer.id && period.start <= call.now && call.now <= period.end;
    // The charge comes last, so that it is tried only for an open offer and an account without an
    // investment.
    if (!isOpen || isInvested(account) || !account.spend(offer.stake)) return refuse();
    account.bankActivity = offer.id;
    account.bankInvestedAt = call.now;
    account.bankStake = offer.stake;
    account.bankDailyReturn = offer.dailyReturn;
    account.bankClaimsLeft = kBankClaims;
    return confirm({{"pid", offer.id}, {"cost", offer.stake}});
}

Reply getBankAward(Call& call) {
    Account& account = call.account;
    if (account.bankClaimsLeft == 0 || account.today.bankClaimed) return refuse();
    // The amount depends on the claims left, this one included, so it is worked out before the
    // count drops.
    const auto amount = static_cast<std::int64_t>(
        claimAmount(static_cast<int>(account.bankClaimsLeft), account.bankStake, account.bankDailyReturn));
    account.yb += amount;
    --account.bankClaimsLeft;
    account.today.bankClaimed = 1;
    return confirm({{"yb", amount}});
}

}  // namespace tovrane::server
