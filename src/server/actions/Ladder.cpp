#include "server/actions/Ladder.h"

#include <algorithm>

#include "model/rules/Prices.h"
#include "server/actions/Draws.h"
#include "server/actions/Upload.h"
#include "server/actions/Vip.h"
#include "server/store/Grants.h"
#include "server/store/Ladder.h"

namespace tovrane::server {
namespace {

constexpr int kPositions = 3000;
/// Where a player without a seat stands.
constexpr int kUnranked = kPositions + 1;
constexpr int kOpponents = 5;
/// The share of the positions above a player's own from which the opponents come.
constexpr int kReachPercent = 30;
constexpr std::int64_t kDaysOfRewardsKept = 7;

/// How many positions above its own a seat may challenge.
int reachFrom(int from) {
    return std::min(from - 1, std::max(kOpponents, from * kReachPercent / 100));
}

/// The opponents last listed for the account, worst first: one from each of five equal stretches above the player.
std::vector<std::int64_t> offeredPositions(const Account& account) {
    const auto from = static_cast<int>(account.ladderOfferedFrom);
    const int reach = reachFrom(from);
    const int count = std::min(kOpponents, reach);
    SeededRandom random = repeatableDraws({account.id, from, account.ladderOfferedDay});
    std::vector<std::int64_t> positions;
    for (int stretch = 0; stretch < count; ++stretch) {
        positions.push_back(from - random.integer(stretch * reach / count + 1, (stretch + 1) * reach / count));
    }
    return positions;
}

/// The client knows a robot by the "m" that is its key's eighth character.
JsonText entryAt(Sql& sql, std::int64_t position) {
    const auto seat = seatAt(sql, position);
    if (!seat) return JsonText::list({"ladder_m" + std::to_string(position), position, JsonText()});
    const JsonText record = JsonText::verbatim(ladderRecord(sql, seat->player).value());
    return JsonText::list({"ladder_p" + std::to_string(seat->player), position, record});
}

JsonText entriesAt(Sql& sql, const std::vector<std::int64_t>& positions) {
    std::vector<JsonText> entries;
    for (const auto position : positions) entries.push_back(entryAt(sql, position));
    return JsonText::list(entries);
}

std::int64_t challengesLeft(const AccountDay& today) {
    return kLadderChallengesPerDay + today.ladderBought - today.ladderFights;
}

JsonText counters(const AccountDay& today) {
    return {{"cnt", challengesLeft(today)}, {"buycnt", today.ladderBought}};
}

/// Every seat is given up through here, so each midnight is rewarded by the position held at the time.
/// Returns the `paidDay` for the player's next seat.
std::int64_t settleAndLeave(Call& call, const Seat& seat) {
    const std::int64_t today = std::max<std::int64_t>(localDay(call.now), seat.paidDay);
    const std::int64_t midnights = std::min(today - seat.paidDay, kDaysOfRewardsKept);
    const auto& tiers = call.settings.ladder;
    const auto tier = std::ranges::find_if(tiers, [&](const LadderTier& t) { return seat.position <= t.upTo; });
    if (midnights > 0 && tier != tiers.end()) {
        addGrant(call.sql, seat.player, {GrantKind::Ladder, tier->daily.coins * midnights, tier->daily.yb * midnights});
    }
    leaveSeat(call.sql, seat);
    return today;
}

/// The premium currency for the tiers that `position` is the account's first to reach.
std::int64_t recordBest(Call& call, std::int64_t position) {
    const std::int64_t best = call.account.ladderBest > 0 ? call.account.ladderBest : kUnranked;
    call.account.ladderBest = std::min(best, position);
    std::int64_t prize = 0;
    for (const LadderTier& tier : call.settings.ladder) {
        if (position <= tier.upTo && tier.upTo < best) prize += tier.firstReachYb;
    }
    return prize;
}

void changePlaces(Call& call, const std::optional<Seat>& own, std::int64_t won) {
    const std::int64_t paidDay = own ? settleAndLeave(call, *own) : call.account.today.day;
    if (const auto beaten = seatAt(call.sql, won)) {
        const std::int64_t beatenPaidDay = settleAndLeave(call, *beaten);
        if (own) takeSeat(call.sql, {own->position, beaten->player, beatenPaidDay});
    }
    takeSeat(call.sql, {won, call.account.id, paidDay});
}

}  // namespace

void grantLadderRewards(Call& call) {
    const auto seatWithRewardDue = [&] {
        const auto seat = seatOf(call.sql, call.account.id);
        return seat && seat->paidDay < localDay(call.now) ? seat : std::nullopt;
    };
    // Most entries of the hub have nothing due, and need not queue for the ladder.
    if (!seatWithRewardDue()) return;
    lockLadder(call.sql);
    if (const auto seat = seatWithRewardDue())
        takeSeat(call.sql, {seat->position, seat->player, settleAndLeave(call, *seat)});
}

Reply getMyLadderInfo(Call& call) {
    return confirm(counters(call.account.today));
}

Reply buyMyLadderInfo(Call& call) {
    AccountDay& today = call.account.today;
    const auto bought = static_cast<int>(today.ladderBought);
    const int price = ladderChallengePrice(bought);
    if (!canBuyLadderChallenge(bought, privilege(call.account, &Server::getBuyLadderCnt))) return refuse();
    if (!call.account.spend(price)) return refuse();
    ++today.ladderBought;
    return confirm({{"cnt", challengesLeft(today)}, {"buycnt", today.ladderBought}, {"costyb", price}});
}

Reply getLadderRank(Call& call) {
    Account& account = call.account;
    const auto seat = seatOf(call.sql, account.id);
    account.ladderOfferedFrom = seat ? seat->position : kUnranked;
    account.ladderOfferedDay = account.today.day;
    return confirm({{"my", seat ? seat->position : 0},
                    {"top", entriesAt(call.sql, {1, 2, 3})},
                    {"list", entriesAt(call.sql, offeredPositions(account))}});
}

Reply fightLadder(Call& call) {
    AccountDay& today = call.account.today;
    if (challengesLeft(today) <= 0) return refuse(0, counters(today));
    ++today.ladderFights;
    call.account.ladderFightOpen = 1;
    return confirm(counters(today));
}

Reply getLadderUser(const Query& query) {
    const auto record = ladderRecord(query.sql, query.fields.integer("u"));
    return record ? confirm(JsonText::verbatim(*record)) : refuse();
}

Reply setLadderUInfo(Call& call) {
    Account& account = call.account;
    const Upload* upload = readUpload(call);
    if (!upload || !upload->snapshot.rank || !account.ladderFightOpen) return refuse();
    const std::int64_t won = *upload->snapshot.rank;
    const bool isListedToday = account.ladderOfferedDay == account.today.day;
    if (!isListedToday || std::ranges::count(offeredPositions(account), won) == 0) return refuse();

    lockLadder(call.sql);
    // The seat may have been lost since the list was made.
    const auto own = seatOf(call.sql, account.id);
    const std::int64_t oldPosition = own ? own->position : kUnranked;
    if (won >= oldPosition || won < oldPosition - reachFrom(static_cast<int>(oldPosition))) return refuse();
    saveLadderRecord(call.sql, account.id, upload->json);
    changePlaces(call, own, won);

    const std::int64_t prize = recordBest(call, won);
    account.yb += prize;
    account.ladderFightOpen = 0;
    return confirm({{"oldRank", oldPosition}, {"newRank", won}, {"yb", prize}});
}

}  // namespace tovrane::server
