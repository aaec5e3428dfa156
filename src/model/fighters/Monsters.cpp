/*
 * Computes attribute values for a difficulty and writes them through member pointers; `makeItem`
 * uses this to build a monster's stat item, and attributes its list leaves out keep their
 * defaults.
 */
#include "model/fighters/Monsters.h"

#include <algorithm>

namespace tovrane {
namespace {

double valueAt(const ScaledStat& scaled, Difficulty mode) {
    return scaled.base + scaled.step * number(mode);
}

}  // namespace

void setStats(EquipItem& item, const ScaledStats& stats, Difficulty mode) {
    // A later entry for the same attribute overwrites an earlier one.
    for (const ScaledStat& scaled : stats) item.*scaled.stat = valueAt(scaled, mode);
}

void raiseStats(EquipItem& item, const ScaledStats& stats, Difficulty mode) {
    for (const ScaledStat& scaled : stats) item.*scaled.stat = std::max(item.*scaled.stat, valueAt(scaled, mode));
}

ItemPtr StatBlock::makeItem(Difficulty mode) const {
    auto item = std::make_shared<EquipItem>();
    item->element = element;
    item->ignorearmor = attack == Attack::Unblockable;
    setStats(*item, stats, mode);
    return item;
}

}  // namespace tovrane
