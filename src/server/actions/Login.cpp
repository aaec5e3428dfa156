#include "server/actions/Login.h"

#include <algorithm>
#include <cctype>

#include "base/Hash.h"
#include "model/rules/Prices.h"
#include "server/actions/Cultivation.h"
#include "server/actions/Daily.h"
#include "server/actions/Gifts.h"
#include "server/actions/Vip.h"
#include "server/store/Accounts.h"
#include "server/store/Tallies.h"

namespace tovrane::server {
namespace {

constexpr int kMonthCardFlag = 1;
constexpr int kPermanentCardFlag = 2;

/// Hexadecimal, so it has no O or I to be taken for a digit.
std::string drawInvitationCode() {
    std::string code = randomToken(kInvitationCodeLength / 2);
    for (char& digit : code) digit = static_cast<char>(std::toupper(digit));
    return code;
}

bool hasMonthCard(const Call& call) {
    return call.account.monthCardUntil > call.now;
}

int cardFlags(const Call& call) {
    return (hasMonthCard(call) ? kMonthCardFlag : 0) | (call.account.permanentCard ? kPermanentCardFlag : 0);
}

/// The coins of the cards that have not paid yet today.
std::int64_t payCards(Call& call) {
    const std::int64_t due = cardFlags(call) & ~call.account.today.cardPaid;
    call.account.today.cardPaid |= due;
    return (due & kMonthCardFlag ? call.settings.monthCardCoins : 0) +
           (due & kPermanentCardFlag ? call.settings.permanentCardCoins : 0);
}

JsonText claimedAchievements(const Call& call) {
    std::vector<JsonText> claims;
    for (const auto step : countedItems(call.sql, {call.account.id, TallyKind::Achievement})) {
        claims.push_back({{"pid", step}});
    }
    return JsonText::list(claims);
}

}  // namespace

Arrival arrive(Sql& sql, const std::string& deviceHash, const std::string& sessionHash, UnixTime now) {
    // Creating fails when the code is taken, or when a racing login was first; the next round settles both.
    for (bool isNew = false;; isNew = createAccount(sql, deviceHash, sessionHash, drawInvitationCode(), now)) {
        if (const auto loaded = lockAccountByDevice(sql, deviceHash)) {
            Account account = *loaded;
            account.sessionHash = sessionHash;
            saveAccount(sql, *loaded, account);
            return {std::move(account), isNew};
        }
    }
}

Reply login(Call& call, bool isNewAccount) {
    const Account& account = call.account;
    // Equal times tell the client that the account is brand new, and make it bar any save it already has.
    const UnixTime loginTime = isNewAccount ? account.createdAt : std::max(call.now, account.createdAt + 1);
    const CalendarPage signIn = signInPage(account);
    const CalendarPage newbie = newbiePage(account);
    return confirm({
        {"id", account.id},
        {"deviceId", account.deviceHash},
        {"iscert", account.certified},
        {"time", account.createdAt},
        {"loginTime", loginTime},
        {"yb", account.yb},
        {"gold", account.chargeTotal},
        {"vipLevel", vipLevelOf(account)},
        {"tequan", cardFlags(call)},
        {"tequan_time", hasMonthCard(call) ? account.monthCardUntil : 0},
        {"loginGift", {{"gp", payCards(call)}}},
        {"speed_rate", account.newbieClaims >= kNewbieSpeedDay ? 1 : 0},
        {"xiulian", cultivationRecord(call)},
        {"daily_task", announceDay(call)},
        {"achieve", claimedAchievements(call).text()},
        {"qqfl", account.welfareClaimed},
        {"gift_qiri", signIn.day},
        {"gift_qiri_fetched", signIn.fetched},
        {"gift_xs", newbie.day},
        {"gift_xs_fetched", newbie.fetched},
        {"invt_code", account.invitationCode},
        {"friend_code", account.friendCode},
    });
}

Reply cert(Call& call) {
    call.account.certified = 1;
    return confirm({{"uid", call.account.id}, {"deviceId", call.account.deviceHash}});
}

}  // namespace tovrane::server
