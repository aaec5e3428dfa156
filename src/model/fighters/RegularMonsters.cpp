/*
 * Builds one roaming monster: the floor is mapped to a pool floor, the pool floor selects the
 * bands whose enemy rows compete, and the drawn row brings its stat items. Above normal difficulty
 * the first of those items is hardened. The level also follows the pool floor, not `userfloor`
 * directly. Kind and peril draw from the same random source, so the order of the steps shapes the
 * outcome.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Failure.h"
#include "model/Draws.h"
#include "model/Rounding.h"
#include "model/fighters/MonsterTables.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

using Item = EquipItem;

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

/// The enemy rows `firstId` to `lastId` roam the pool floors `from` to `to`.
struct Band {
    int firstId, lastId;
    int from, to;
    std::optional<Area> onlyIn = {};

    bool holds(int poolFloor, Area extra) const {
        return from <= poolFloor && poolFloor <= to && onlyIn.value_or(extra) == extra;
    }
};

// Both ends count and bands overlap, so pool floor 35 in the dungeon offers rows 22 to 36. The
// first and fourth bands have no area limit and together cover every floor, so there is always a
// candidate.
constexpr Band kBands[] = {
    {22, 26, kLowest, 40},
    {27, 31, 10, 60},
    {32, 36, 20, 80},
    {37, 41, 40, kHighest},
    {42, 46, 60, kHighest},
    {47, 51, 80, kHighest},
    {52, 56, 60, kHighest, Area::Arena},
    {60, 61, kLowest, 90, Area::Chaos},
};

/// Weak monsters that multiply the drop, the coins or the experience.
constexpr Band kBonusBand{57, 59, 11, kHighest};
constexpr double kBonusChance = 0.1;

// Above normal difficulty every monster has the minimums and the traits, and some have their area's peril.
const ScaledStats kHardMinimums{
    {&Item::max_hp, 0, 8000}, {&Item::damage, 0, 1200}, {&Item::speed, 0, 1500}, {&Item::hit, 0, 10000}};
const ScaledStats kHardTraits{{&Item::resistdebuff, 0.2, 20}, {&Item::counter, 1}};
// The area's number is the index, so the entries must follow the order of `Area`.
const std::array<ScaledStats, kAreaCount> kPerils{
    ScaledStats{{&Item::poison, 0.5, 50}, {&Item::spike, 2000}},
    ScaledStats{{&Item::paralyze, 0.5, 50}},
    ScaledStats{{&Item::blind, 0.5, 50}},
    ScaledStats{{&Item::slow, 0.5, 50}, {&Item::fear, 0.5, 50}},
};
constexpr double kPerilChance = 0.2;

/// The tower floor whose monsters roam this floor of the area.
int poolFloorOf(int floor, Area extra) {
    switch (extra) {
        case Area::Dungeon: return floor < 10 ? 35 : 95;
        case Area::Arena: return std::min(floor + 40, kTopFloor);
        case Area::Chaos: return std::min(floor + 80, kTopFloor);
        case Area::Tower: break;
    }
    return floor;
}

double levelOf(double poolFloor, Area extra) {
    // Tower floor 37 gives 8 + 3 = 11. The parameter is a double so that these divisions keep
    // their fractions.
    if (extra == Area::Tower) return std::ceil(poolFloor / 5) + std::floor(poolFloor / 10);
    return nearest(poolFloor / (extra == Area::Arena ? 2.5 : 2));
}

const EnemyRow& drawKind(Context context, int poolFloor, Area extra) {
    std::vector<const EnemyRow*> candidates;
    const auto add = [&](const Band& band) {
        if (!band.holds(poolFloor, extra)) return;
        for (int id = band.firstId; id <= band.lastId; ++id) candidates.push_back(&context.tables.getEnemyById(id));
    };
    std::ranges::for_each(kBands, add);
    // The roll is made on every floor, but below pool floor 11 the band adds nothing. With 15
    // ordinary candidates the three extra rows win in 0.1 * 3/18, about 1.7% of cases.
    if (roll(context.random, kBonusChance)) add(kBonusBand);
    return *candidates.at(static_cast<std::size_t>(context.random.real() * static_cast<double>(candidates.size())));
}

ItemList makeStatItems(int enemyId, Difficulty mode) {
    const auto kind = std::ranges::find(regularMonsters(), enemyId, &RegularMonster::enemyId);
    require(kind != regularMonsters().end(), "a band names a monster that has no stats");
    ItemList items{kind->block.makeItem(mode)};
    // These items carry nothing but an element; the one with the attributes must stay at the
    // front, where `harden` is applied.
    for (Element element : kind->moreElements) items.emplace_back(std::make_shared<Item>())->element = element;
    return items;
}

void harden(Item& item, RandomSource& random, Area extra, Difficulty mode) {
    // The minimums only lift lower values: one step above normal, a max_hp of 5000 becomes 8000
    // and 9000 stays. The perils and traits below replace the monster's own values, even higher
    // ones.
    raiseStats(item, kHardMinimums, mode);
    if (roll(random, kPerilChance)) setStats(item, kPerils.at(number(extra)), mode);
    setStats(item, kHardTraits, mode);
    item.ignoreresist = true;
}

}  // namespace

EnemyPtr makeRegularMonster(Context context, int userfloor, Area extra, Difficulty mode) {
    const int poolFloor = poolFloorOf(userfloor, extra);
    const EnemyRow& row = drawKind(context, poolFloor, extra);
    EnemyPtr monster = EnemyBattler::fromRow(row);
    monster->equips = makeStatItems(row.id, mode);
    if (mode != Difficulty::Normal) harden(*monster->equips.front(), context.random, extra, mode);
    monster->lv = static_cast<int>(levelOf(poolFloor, extra));
    return monster;
}

}  // namespace tovrane
