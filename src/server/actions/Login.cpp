#include "server/actions/Login.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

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

/// Capital letters and digits, as the player types them, but for the O and the I that could be taken for digits:
/// 34^6, or 1.5 billion codes. The hexadecimal codes of older accounts are among them.
constexpr std::string_view kCodeCharacters = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
/// With a hundred million accounts a draw finds a code taken once in 15, so all of these fail for
/// fewer than one in 10^18 new accounts.
constexpr int kMostCodeDraws = 16;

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

std::string drawInvitationCode() {
    // A byte beyond the last whole round of the characters would favour the first ones.
    constexpr int kFairBytes = 256 - 256 % static_cast<int>(kCodeCharacters.size());
    std::string code;
    while (code.size() < kInvitationCodeLength) {
        const int byte = std::stoi(randomToken(1), nullptr, 16);
        if (byte < kFairBytes) code += kCodeCharacters[static_cast<std::size_t>(byte) % kCodeCharacters.size()];
    }
    return code;
}

Arrival arrive(Sql& sql, const std::string& deviceHash, const std::string& sessionHash, UnixTime now,
               const CodeDraw& drawCode) {
    // Creating fails when the code is taken, or when a racing login was first; the next round settles both.
    bool isNew = false;
    for (int draws = 0; draws <= kMostCodeDraws; ++draws) {
        if (const auto loaded = lockAccountByDevice(sql, deviceHash)) {
            Account account = *loaded;
            account.sessionHash = sessionHash;
            saveAccount(sql, *loaded, account);
            return {std::move(account), isNew};
        }
        if (draws < kMostCodeDraws) isNew = createAccount(sql, deviceHash, sessionHash, drawCode(), now);
    }
    throw std::runtime_error(fmt::format("No invitation code was free in {} draws", kMostCodeDraws));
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
