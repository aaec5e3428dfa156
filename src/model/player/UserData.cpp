/*
 * Answers questions about the player's record: best floors, capacities and prices by level, item
 * order, daily counts and the fighter built from it. Capacities and prices are computed from the
 * stored levels at each call, so there is no second copy to keep in step. Both sorts go through
 * `sort_by`, which walks the player's own `sort_list`. Lookups return pointers into the record's
 * vectors, which hold only until the vector next changes.
 */
#include "model/player/UserData.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <string_view>

namespace tovrane {
namespace {

// Rows are difficulties and columns are areas, both from 0: difficulty 1 and area 2 give
// `max_floor6`. The order of rows and columns has to match the numbers of the two enums.
constexpr int UserData::*kFloorRecords[kDifficultyCount][kAreaCount] = {
    {&UserData::max_floor, &UserData::max_floor1, &UserData::max_floor2, &UserData::max_floor3},
    {&UserData::max_floor4, &UserData::max_floor5, &UserData::max_floor6, &UserData::max_floor7},
    {&UserData::max_floor8, &UserData::max_floor9, &UserData::max_floor10, &UserData::max_floor11},
};

constexpr int kCellsPerLevel = 6;
constexpr int kFirstEquipCells = 90;
constexpr double kHighestLevelPrice = 1000000000;

/// Prices rise tenfold every `period` levels; the last level of a period costs five times the others.
double levelPrice(int level, int period) {
    // The cast keeps the division from truncating before `ceil`. With a period of 2, level 1 costs
    // 1,000, level 2 costs 5,000 and level 3 costs 10,000; from level 13 on the cap of
    // 1,000,000,000 holds.
    const double tenfold = std::pow(10, std::ceil(static_cast<double>(level) / period));
    return std::min(tenfold * (level % period == 0 ? 5 : 1) * 100, kHighestLevelPrice);
}

using Item = const EquipItem&;

// `compare` gives "less" when `a` goes first, whatever the direction of the key.
struct SortKey {
    std::string_view name;
    std::strong_ordering (*compare)(Item a, Item b);
};

// Swapped operands sort downwards, so new, precious and high-ranked items lead. For `runic` and
// `seal` the test is for emptiness, and false sorts before true, so items that have one lead.
// Names run from last to first.
constexpr SortKey kSortKeys[] = {
    {"is_new", [](Item a, Item b) { return b.is_new <=> a.is_new; }},
    {"is_precious", [](Item a, Item b) { return b.is_precious <=> a.is_precious; }},
    {"pos", [](Item a, Item b) { return a.pos <=> b.pos; }},
    {"rank", [](Item a, Item b) { return b.rank <=> a.rank; }},
    {"runic", [](Item a, Item b) { return a.runic.empty() <=> b.runic.empty(); }},
    {"seal", [](Item a, Item b) { return a.seal.empty() <=> b.seal.empty(); }},
    {"mix_num", [](Item a, Item b) { return b.mix_num <=> a.mix_num; }},
    {"name", [](Item a, Item b) { return a.name <=> b.name; }},
};

// A stable sort leaves items that tie on all keys in the order they had.
void sortItems(ItemList& items, const UserData& user) {
    std::ranges::stable_sort(items, [&](const ItemPtr& a, const ItemPtr& b) { return user.sort_by(*a, *b); });
}

template <class Entry, class Id>
const Entry* findById(const std::vector<Entry>& entries, Id id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

int& UserData::floorRecord(Area extra, Difficulty mode) {
    return this->*kFloorRecords[number(mode)][number(extra)];
}

int UserData::floorRecord(Area extra, Difficulty mode) const {
    return this->*kFloorRecords[number(mode)][number(extra)];
}

const ConsumableStack* UserData::getShopItem(int id) const {
    return findById(shop_items, id);
}

int UserData::shopItemCount(int id) const {
    const ConsumableStack* stack = getShopItem(id);
    return stack ? stack->cnt : 0;
}

// 90 cells at level 1 and 96 at level 2.
int UserData::get_cnt_equipcell() const {
    return (level_equipcell - 1) * kCellsPerLevel + kFirstEquipCells;
}
// Starts at 12 cells, as level 1 already counts as two steps of six; the bag follows the same
// rule.
int UserData::get_cnt_warehouse() const {
    return (level_warehouse + 1) * kCellsPerLevel;
}
int UserData::get_cnt_bagcell() const {
    return (level_bagcell + 1) * kCellsPerLevel;
}
// 1.10 at level 1, and 0.01 more for each further level.
double UserData::get_cnt_forge() const {
    return (109.0 + level_forge) / 100;
}

double UserData::get_price_equipcell() const {
    return levelPrice(level_equipcell, 2);
}
double UserData::get_price_warehouse() const {
    return levelPrice(level_warehouse, 3);
}
double UserData::get_price_bagcell() const {
    return levelPrice(level_bagcell, 2);
}
double UserData::get_price_forge() const {
    return levelPrice(level_forge, 2);
}
double UserData::get_price_enchant() const {
    return levelPrice(level_enchant, 2);
}

void UserData::item_sort() {
    sortItems(items, *this);
}

void UserData::warehouse_sort() {
    sortItems(warehouses, *this);
}

// The first key on which the items differ decides. A name in `sort_list` that matches no key is
// skipped, and a full tie gives false both ways, as the sort requires of its comparison.
bool UserData::sort_by(const EquipItem& a, const EquipItem& b) const {
    for (const std::string& keyName : sort_list) {
        const auto* key = std::ranges::find(kSortKeys, keyName, &SortKey::name);
        if (key == std::end(kSortKeys)) continue;
        if (const auto order = key->compare(a, b); std::is_neq(order)) return std::is_lt(order);
    }
    return false;
}

ItemPtr UserData::equip_pos(Slot slot) const {
    const auto worn = std::ranges::find(equips, slot, &EquipItem::pos);
    return worn == equips.end() ? nullptr : *worn;
}

bool UserData::twohand() const {
    return std::ranges::any_of(equips, &EquipItem::twohand);
}

void UserData::addDailyTask(DailyTaskKind kind) {
    const auto count = std::ranges::find(daily_task, kind, &DailyCount::id);
    if (count == daily_task.end()) {
        daily_task.push_back({kind, 1});
    } else {
        ++count->cnt;
    }
}

const DailyCount* UserData::getDailyTask(DailyTaskKind kind) const {
    return findById(daily_task, kind);
}

void UserData::initDailyTask() {
    std::erase_if(daily_task, [](const DailyCount& count) { return count.id == DailyTaskKind::None; });
}

// A trial for acupoint pills builds its hero by the same steps but leaves out `setXueWei`, so a
// new step here may be needed there too.
CharaBattler UserData::makeFighter(const TempData& tables, int xiulianLv) const {
    CharaBattler hero(equips);
    hero.initBase(tables, charId);
    hero.setXiulianLv(tables, xiulianLv);
    hero.setXueWei(xuewei);
    return hero;
}

// The level is set on a temporary fighter, after its bonuses, and the record stays as it is.
std::string UserData::get_explain(const TempData& tables, int xiulianLv, int level) const {
    CharaBattler hero = makeFighter(tables, xiulianLv);
    hero.lv = level;
    return hero.get_explain();
}

}  // namespace tovrane
