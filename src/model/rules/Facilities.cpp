/*
 * Sells facility levels for coins through one table of member pointers, so that levelOf,
 * nextLevelPrice and buyLevel need no branch for each facility. buyLevel makes both checks before
 * it charges and raises, so a refusal changes nothing.
 */
#include "model/rules/Facilities.h"

#include <array>
#include <limits>

#include "model/player/GameData.h"
#include "model/rules/Payment.h"

namespace tovrane {
namespace {

struct Terms {
    int UserData::*level;
    double (UserData::*price)() const;
    void (GameData::*raise)(int);
    int topLevel;
    bool bookedAsSpent = true;
};

// Lets buyLevel compare every row alike: a level would have to reach the largest int to be
// refused.
constexpr int kNoTop = std::numeric_limits<int>::max();

/// In the order of `Facility`.
constexpr std::array<Terms, 5> kTerms{{
    {&UserData::level_equipcell, &UserData::get_price_equipcell, &GameData::addEquipCell, kNoTop, false},
    {&UserData::level_warehouse, &UserData::get_price_warehouse, &GameData::addWarehouse, 15},
    {&UserData::level_bagcell, &UserData::get_price_bagcell, &GameData::addBagCell, 15},
    {&UserData::level_forge, &UserData::get_price_forge, &GameData::addForgeLevel, 26},
    {&UserData::level_enchant, &UserData::get_price_enchant, &GameData::addEnchantLevel, 15},
}};

const Terms& termsOf(Facility facility) {
    // The enum value is the row index: Forge is 3 and takes the fourth row, whose top is 26.
    return kTerms.at(static_cast<std::size_t>(facility));
}

}  // namespace

int levelOf(const UserData& user, Facility facility) {
    return user.*termsOf(facility).level;
}

double nextLevelPrice(const UserData& user, Facility facility) {
    return (user.*termsOf(facility).price)();
}

std::variant<double, LevelRefusal> buyLevel(GameData& game, Facility facility) {
    const Terms& terms = termsOf(facility);
    const double price = nextLevelPrice(game.user, facility);
    if (!canAfford(game, price)) return LevelRefusal::TooFewCoins;
    // With a top of 26, level 25 can still be raised once and level 26 cannot.
    if (levelOf(game.user, facility) >= terms.topLevel) return LevelRefusal::AtTheTop;

    terms.bookedAsSpent ? spendCoins(game, price) : game.addGold(-price);
    (game.*terms.raise)(1);
    return price;
}

}  // namespace tovrane
