/*
 * Sets up ladder fights and pays for the won ones. The opponent comes from the holder's snapshot
 * or, where there is none, is a monster whose area and floor are drawn from the band of the
 * position fought for.
 */
#include "model/rules/Ladder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/Draws.h"
#include "model/player/GameData.h"
#include "model/player/SerData.h"

namespace tovrane {
namespace {

/// The robots from position `bestRank` down to the next band's.
struct RobotBand {
    int bestRank;
    Area extra;
    int lowestFloor;
    int floors;
};

// Must run from the worst positions to the best, since the search takes the first band whose
// `bestRank` is not above the rank. Rank 300 passes over 1001 and 501 and stops at 201: the
// dungeon, 80 floors counted from 1. With the order reversed, every rank would end in the band of
// 1.
constexpr auto kRobotBands = std::to_array<RobotBand>({
    {1001, Area::Tower, 1, 30},
    {501, Area::Tower, 31, 70},
    {201, Area::Dungeon, 1, 80},
    {51, Area::Dungeon, 21, 50},
    {11, Area::Arena, 71, 30},
    {4, Area::Chaos, 1, 20},
    {3, Area::Chaos, 10, 1},
    {2, Area::Chaos, 20, 1},
    {1, Area::Chaos, 40, 1},
});

EnemyPtr makeRobot(Context context, int rank) {
    const auto [extra, floor] = drawRobotFloor(context.random, rank);
    return EnemyBattler::get_rand(context, floor, extra, kTopFloor, Difficulty::Normal);
}

/// The best five hundred are rewarded by the service instead.
double coinsPerPosition(double newRank) {
    if (newRank > 1000) return 5;
    return newRank > 500 ? 30 : 0;
}

}  // namespace

bool isRobotKey(std::string_view key) {
    constexpr std::size_t kMarkIndex = 7;
    // The size is tested first, so that a short key is never read beyond its end.
    return key.size() > kMarkIndex && key[kMarkIndex] == 'm';
}

std::string_view robotTitle(int rank) {
    constexpr auto kSeniors = std::to_array<std::string_view>({"Tovrane大弟子", "Tovrane二弟子", "Tovrane三弟子"});
    return rank >= 1 && rank <= std::ssize(kSeniors) ? kSeniors[rank - 1] : "Tovrane弟子";
}

RobotFloor drawRobotFloor(RandomSource& random, int rank) {
    const auto band = std::ranges::find_if(kRobotBands, [&](const RobotBand& b) { return rank >= b.bestRank; });
    // Only a rank below 1 matches no band; it gets the default, floor 1 of the tower.
    if (band == kRobotBands.end()) return {};
    return {band->extra, band->lowestFloor + drawModulo(random, band->floors)};
}

Duel makeLadderDuel(const GameData& game, int xiulianLv, Context context, const LadderChallenge& challenge) {
    const auto& [rank, info] = challenge;
    return {game.user.makeFighter(context.tables, xiulianLv),
            info ? info->makeOpponent(context.tables) : makeRobot(context, rank)};
}

double payPromotion(GameData& game, ServerRecord& account, const LadderPromotion& promotion) {
    // The new position sets the rate for all the positions gained: from 1200 to 900 pays 300 * 30
    // = 9000, also for those beyond 1000.
    const double coins = std::abs(promotion.oldRank - promotion.newRank) * coinsPerPosition(promotion.newRank);
    if (coins > 0) game.addGold(coins);
    if (promotion.yb > 0) account.yb += promotion.yb;
    return coins;
}

}  // namespace tovrane
