/*
 * Strengthens a single item in three ways: forge multiplies its stats, enchant adds one drawn
 * bonus, and set_seal may give it a seal. Each success raises mix_num, on which the price formulas
 * build, except for a forge that is part of a merge. forge and enchant refuse an item that fails
 * checkInvalid and call resetSecret after their changes.
 */
#include <string_view>

#include "model/Draws.h"
#include "model/Rounding.h"
#include "model/items/EquipItem.h"

namespace tovrane {
namespace {

using Item = EquipItem;

/// The further draw that an option needs before its bonus is settled.
enum class Twist {
    None,
    OrSpike,  ///< Half of the time the bonus is `kSpikeBlessing` instead.
    Rare,     ///< Granted at `chance`, else `kConsolation`.
    Shunned,  ///< Drawn again, `kMostRedraws` times at most.
};

struct Blessing {
    ItemStat stat;
    double amount;
    Twist twist = Twist::None;
    double chance = 0;
};

constexpr Blessing kSpikeBlessing{&Item::spike, 5};
constexpr Blessing kConsolation{&Item::max_hp, 10};
// A shunned option stands only if three draws in a row hit one of the 3 among the 35, about once
// in 1600 enchants.
constexpr int kMostRedraws = 2;

constexpr Blessing kBlessings[] = {
    {&Item::damage, 10},
    {&Item::shield, 15},
    {&Item::armor, 7, Twist::OrSpike},
    {&Item::resist1, 12},
    {&Item::resist2, 12},
    {&Item::resist3, 12},
    {&Item::resist4, 12},
    {&Item::resist5, 12},
    {&Item::hit, 10},
    {&Item::avoid, 5},
    {&Item::counter, 0.05, Twist::Rare, 0.2},
    {&Item::crit_rate, 0.05},
    {&Item::poison, 0.05},
    {&Item::stun, 0.05},
    {&Item::paralyze, 0.05},
    {&Item::blind, 0.05},
    {&Item::fear, 0.05},
    {&Item::slow, 0.05},
    {&Item::hp_drain, 3},
    {&Item::hp_defeat, 5},
    {&Item::max_hp, 10},
    {&Item::auto_heal, 1},
    {&Item::heal_rate, 0.15},
    {&Item::exp_up, 0.1, Twist::Shunned},
    {&Item::gold_up, 0.1, Twist::Shunned},
    {&Item::drop_up, 0.1, Twist::Shunned},
    {&Item::resistdebuff, 0.075},
    {&Item::speed, 7},
    {&Item::spikerate, 0.025},
    {&Item::dmglimit, 3, Twist::Rare, 0.1},
    {&Item::dmg_break, 3},
    {&Item::armor_break, 3},
    {&Item::speed_break, 3},
    {&Item::crit_dmg_rate, 0.1},
    {&Item::crit_red, 0.05},
};

/// The dragon stands twice: it is twice as common as the others.
constexpr std::string_view kSeals[] = {"龙", "龙", "力", "石", "星", "风", "邪", "天", "圣", "魔", "水"};
constexpr double kSealChance = 0.01;
constexpr int kLastArenaFloorWithoutSeals = 40;

template <class Option, int count>
const Option& drawFrom(RandomSource& random, const Option (&options)[count]) {
    return options[drawModulo(random, count)];
}

Blessing drawBlessing(RandomSource& random) {
    Blessing blessing = drawFrom(random, kBlessings);
    // The redraws come first, because the option that ends them can carry a twist of its own.
    for (int redraws = 0; blessing.twist == Twist::Shunned && redraws < kMostRedraws; ++redraws) {
        blessing = drawFrom(random, kBlessings);
    }
    if (blessing.twist == Twist::OrSpike && drawModulo(random, 2) == 1) return kSpikeBlessing;
    // The counter option is granted in 1 of 5 cases; the others get 10 max_hp.
    if (blessing.twist == Twist::Rare && !roll(random, blessing.chance)) return kConsolation;
    return blessing;
}

}  // namespace

bool EquipItem::forge(double factor, bool cailiao) {
    if (!checkInvalid()) return false;
    forEachItemField([&](const char*, auto member, auto rule) {
        // With a factor of 1.2 a whole 55 becomes 66 and a real 0.5 becomes 0.6.
        if constexpr (rule == FieldRule::Whole) this->*member = nearest(this->*member * factor);
        if constexpr (rule == FieldRule::Real) this->*member *= factor;
    });
    // Forging takes this flag away, also when mixture has just set it.
    twohand = false;
    is_new = false;
    // With cailiao set, mixture has already settled the count.
    if (!cailiao) ++mix_num;
    resetSecret();
    return true;
}

bool EquipItem::enchant(RandomSource& random, int level) {
    if (!checkInvalid()) return false;
    const Blessing blessing = drawBlessing(random);
    // At level 3 the damage option adds 30.
    this->*blessing.stat += blessing.amount * level;
    is_new = false;
    ++mix_num;
    resetSecret();
    return true;
}

void EquipItem::set_seal(RandomSource& random, int floor, Area extra) {
    const bool sealsDropHere = extra == Area::Dungeon || (extra == Area::Arena && floor > kLastArenaFloorWithoutSeals);
    // No number is drawn where seals do not drop. In the arena, floor 41 is the first that gives
    // them.
    if (!sealsDropHere || !roll(random, kSealChance)) return;
    ++mix_num;
    seal = drawFrom(random, kSeals);
}

}  // namespace tovrane
