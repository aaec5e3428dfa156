/*
 * Keeps the state of each hero in an array reached through indexOf, which fails for a bad number.
 * unlockHero and useHero call heroState first, so that failure comes before any change.
 */
#include "model/rules/Heroes.h"

#include <array>
#include <utility>

#include "base/Failure.h"
#include "model/player/GameData.h"
#include "model/rules/Payment.h"

namespace tovrane {
namespace {

std::size_t indexOf(int id) {
    require(id >= 1 && id <= kHeroCount, "no hero has this number");
    return static_cast<std::size_t>(id - 1);
}

}  // namespace

Ownership heroState(const UserData& user, int id) {
    return user.heros[indexOf(id)].state;
}

double heroPrice(int id) {
    // Indexed from 0: hero 3 costs 20,000 and hero 1 nothing.
    constexpr std::array<double, kHeroCount> kPrices{0, 50'000, 20'000, 100'000};
    return kPrices[indexOf(id)];
}

HeroUnlock unlockHero(GameData& game, int id) {
    if (heroState(game.user, id) != Ownership::Locked) return HeroUnlock::AlreadyOwned;
    if (!canAfford(game, heroPrice(id))) return HeroUnlock::TooFewCoins;
    game.user.heros[indexOf(id)].state = Ownership::Owned;
    game.addGold(-heroPrice(id));
    return HeroUnlock::Done;
}

bool useHero(UserData& user, int id, std::string portrait) {
    if (heroState(user, id) == Ownership::Locked) return false;
    for (HeroEntry& hero : user.heros) {
        // Only the hero in use goes back to Owned, as locked heroes share this array and must stay
        // locked.
        if (hero.state == Ownership::InUse) hero.state = Ownership::Owned;
    }
    user.heros[indexOf(id)].state = Ownership::InUse;
    user.charId = id;
    user.image = std::move(portrait);
    return true;
}

}  // namespace tovrane
