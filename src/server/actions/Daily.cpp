/*
 * Moves an account on to the present day and keeps its daily record of claimed chests. `turnDay`
 * replaces `account.today` as a whole, which restarts its daily counters together. Chest claims
 * are tallied under the day's number instead, so those of earlier days need no clearing.
 */
#include "server/actions/Daily.h"

#include <utility>

#include "server/actions/Cultivation.h"
#include "server/store/Tallies.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

Tally chestsOf(const Account& account) {
    return {account.id, TallyKind::Chest, account.today.day};
}

JsonText claimedChests(const Call& call) {
    std::vector<std::string> numbers;
    for (const auto chest : countedItems(call.sql, chestsOf(call.account))) numbers.push_back(std::to_string(chest));
    std::vector<JsonText::Member> marks;
    for (const std::string& chest : numbers) marks.emplace_back(chest, 1);
    return JsonText::object(marks);
}

}  // namespace

void turnDay(Call& call) {
    Account& account = call.account;
    const int today = localDay(call.now);
    if (today <= account.today.day) return;
    // The session's start lies in `account.today`, so it is booked before that is replaced. It
    // counts up to the midnight that ended its own day: one from day 10, met on day 13, ends where
    // day 11 starts.
    endCultivation(account, call.settings, startOfLocalDay(static_cast<int>(account.today.day) + 1));
    account.today = {.day = today};
}

JsonText announceDay(Call& call) {
    const bool isNew = std::exchange(call.account.today.announced, 1) == 0;
    return {{"is_new", JsonText::boolean(isNew)}, {"ts", call.now}, {"data", claimedChests(call)}};
}

Reply getDailyTask(Call& call) {
    return confirm(announceDay(call));
}

Reply updateDailyTask(Call& call) {
    const auto* chest = gamedata::data().dailyaward.find(call.fields.id("pid"));
    // The claim is counted first and judged by the result: above 1 means the chest was taken
    // already, and the refusal undoes the extra count.
    if (!chest || countUp(call.sql, chestsOf(call.account), chest->id) > 1) return refuse();
    call.account.yb += chest->num;
    return confirm({{"pid", chest->id}});
}

}  // namespace tovrane::server
