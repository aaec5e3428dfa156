#include "server/actions/Gifts.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/rules/Prices.h"
#include "server/actions/Ladder.h"
#include "server/store/Accounts.h"
#include "server/store/Grants.h"
#include "server/store/Tallies.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

constexpr int kWelfareClaimedBefore = -1;
constexpr int kHasFriendAlready = 0;
constexpr int kNoSuchCode = -1;
constexpr int kOwnCode = -2;

/// Keeps bytes that a database would cut off or choke on out of the look-up.
bool isPlainCode(const std::string& code) {
    return std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// A game that acknowledges its grants names the last one it saved; it is sent the rest, by number, until it does.
/// It pays every grant numbered above what it saved, in whatever order they come.
GrantPage grantsToDeliver(Call& call) {
    if (!call.fields.has("paid")) return takeGrants(call.sql, call.account.id);
    const std::int64_t paid = call.fields.integer("paid");
    if (paid < 0) throw Rejection(Status::BadRequest, "a negative grant number");
    return deliverGrants(call.sql, call.account.id, paid);
}

}  // namespace

CalendarPage signInPage(const Account& account) {
    const auto earlierClaims = account.signInClaims - account.today.signInClaimed;
    return {earlierClaims % kCalendarDays + 1, account.today.signInClaimed};
}

CalendarPage newbiePage(const Account& account) {
    if (account.newbieClaims >= kCalendarDays) return {kCalendarDays, 1};
    return {account.newbieClaims - account.today.newbieClaimed + 1, account.today.newbieClaimed};
}

Reply getQiriGift(Call& call) {
    const CalendarPage page = signInPage(call.account);
    if (page.fetched) return refuse();
    ++call.account.signInClaims;
    call.account.today.signInClaimed = 1;
    return confirm({{"val", page.day}});
}

Reply getXsGift(Call& call) {
    const CalendarPage page = newbiePage(call.account);
    if (page.fetched) return refuse();
    ++call.account.newbieClaims;
    call.account.today.newbieClaimed = 1;
    return confirm({{"val", page.day}});
}

Reply getJoinQQfl(Call& call) {
    if (call.account.welfareClaimed) return refuse(kWelfareClaimedBefore);
    if (call.fields.text("code") != call.settings.welfareCode) return refuse();
    const Reward& welfare = call.settings.welfare;
    call.account.welfareClaimed = 1;
    call.account.yb += welfare.yb;
    return confirm({{"gp", welfare.coins}, {"yb", welfare.yb}});
}

Reply reqInvalCode1(Call& call) {
    const std::string& code = call.fields.text("code");
    if (!call.account.friendCode.empty()) return refuse(kHasFriendAlready, code);
    const auto inviter = isPlainCode(code) ? playerOfInvitationCode(call.sql, code) : std::nullopt;
    if (!inviter) return refuse(kNoSuchCode, code);
    if (*inviter == call.account.id) return refuse(kOwnCode, code);
    call.account.friendCode = code;
    call.account.yb += kInvitationReward;
    addGrant(call.sql, *inviter, {.kind = GrantKind::Referral, .gp = call.settings.referralCoins});
    return confirm(code);
}

Reply upAchieve(Call& call) {
    const auto* step = gamedata::data().achievement.find(call.fields.id("pid"));
    if (!step || step->mtype != MoneyType::Premium) return refuse();
    if (countUp(call.sql, {call.account.id, TallyKind::Achievement}, step->id) > 1) return refuse();
    call.account.yb += step->cost;
    return confirm({{"pid", step->id}});
}

Reply getChargeGold(Call& call) {
    grantLadderRewards(call);
    auto [grants, hasMore] = grantsToDeliver(call);
    // The store has folded the ladder rewards, each counting only what it has not paid in before.
    for (const Grant& grant : grants) {
        if (grant.kind != GrantKind::Equip && !grant.isRepeated) call.account.yb += grant.yb;
    }
    std::vector<JsonText> records;
    for (const Grant& grant : grants) {
        std::vector<JsonText::Member> record{
            {"productId", static_cast<int>(grant.kind)}, {"gp", grant.gp}, {"yb", grant.yb}};
        if (call.fields.has("paid")) record.emplace_back("id", grant.number);
        // Its premium currency is in the balance already, and so in the record of any later login.
        if (call.fields.has("paid") && grant.isRepeated) record.emplace_back("again", 1);
        records.push_back(JsonText::object(record));
    }
    Reply reply = confirm(JsonText::list(records));
    // Beside the list, where a game that knows nothing of it reads nothing, and takes the rest at its next visit.
    if (hasMore) reply.more = true;
    return reply;
}

}  // namespace tovrane::server
