/*
 * Offers each player three kinds of acupoint a day, to be fought, refreshed or given more fights
 * for a price. The offer is not stored but drawn again on each request from the account's id, the
 * day and the number of refreshes. Each change ends in getXueWeiInfo, so its reply shows the new
 * state.
 */
#include "server/actions/Acupoints.h"

#include <set>

#include "model/player/UserData.h"
#include "model/rules/Prices.h"
#include "server/actions/Draws.h"

namespace tovrane::server {
namespace {

constexpr std::size_t kKindsOnOffer = 3;

// The set swallows repeated draws, so the loop goes on until three different kinds are in; it
// would never end with fewer than three to draw from.
std::set<int> drawKinds(RandomSource& random) {
    std::set<int> kinds;
    while (kinds.size() < kKindsOnOffer) kinds.insert(random.integer(1, kAcupointCount));
    return kinds;
}

/// Each refresh draws until the offer differs from the one before.
std::set<int> offerOf(const Account& account) {
    SeededRandom random = repeatableDraws({account.id, account.today.day});
    std::set<int> offer = drawKinds(random);
    // Replays every refresh of the day from the same seed. A different number or order of draws
    // would change offers that players already see.
    for (std::int64_t refresh = 0; refresh < account.today.acupointRefreshes; ++refresh) {
        for (const std::set<int> previous = offer; offer == previous;) offer = drawKinds(random);
    }
    return offer;
}

std::int64_t fightsLeft(const AccountDay& today) {
    return kAcupointFightsPerDay + today.acupointBought - today.acupointFights;
}

}  // namespace

Reply getXueWeiInfo(Call& call) {
    const std::set<int> offer = offerOf(call.account);
    return confirm({{"cnt", fightsLeft(call.account.today)},
                    {"freshcnt", call.account.today.acupointRefreshes},
                    {"list", JsonText::list(std::vector<JsonText>(offer.begin(), offer.end()))}});
}

Reply refreshXueWei(Call& call) {
    auto& refreshes = call.account.today.acupointRefreshes;
    // Priced by the refreshes made before this one; a refusal leaves the count, and so the offer,
    // as it was.
    if (!call.account.spend(acupointRefreshPrice(static_cast<int>(refreshes)))) return refuse();
    ++refreshes;
    return getXueWeiInfo(call);
}

Reply buyXueWei(Call& call) {
    if (!call.account.spend(kAcupointFightPrice)) return refuse();
    ++call.account.today.acupointBought;
    return getXueWeiInfo(call);
}

Reply fightXueWei(Call& call) {
    // The offer depends on refreshes alone, so a fight does not use up its kind, only one of the
    // fights left.
    if (!offerOf(call.account).contains(call.fields.id("k")) || fightsLeft(call.account.today) <= 0) return refuse();
    ++call.account.today.acupointFights;
    return getXueWeiInfo(call);
}

}  // namespace tovrane::server
