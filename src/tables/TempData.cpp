/*
 * Getters fetch a row through `verifiedRow`, which computes the row's digest afresh and compares
 * it with the one `CheckData` holds. Nothing is remembered between calls, so a row changed after
 * one access is caught at the next. `checkData` makes the same comparison but answers with a bool
 * instead of throwing.
 */
#include "tables/TempData.h"

#include "base/Failure.h"
#include "tables/RowDigest.h"

namespace tovrane {
namespace {

template <class Row>
bool isIntact(const CheckData& checks, const Row& row) {
    return checks.getSecret(Row::kTable, row.id) == rowDigest(row);
}

template <class Row>
const Row& verifiedRow(const CheckData& checks, const Table<Row>& table, int id) {
    const Row& row = table.at(id);
    if (!isIntact(checks, row)) throw Failure(table.describe(id) + " does not match its digest");
    return row;
}

}  // namespace

bool TempData::checkData(std::string_view table, int id) const {
    bool intact = false;
    // The tables differ in row type, so the right one is picked by name inside a generic visit. An
    // unknown name matches none and leaves `intact` false, as a missing row does.
    forEachTable(tables_, [&](const auto& rows) {
        if (rows.name() != table) return;
        const auto* row = rows.find(id);
        intact = row != nullptr && isIntact(checks_, *row);
    });
    return intact;
}

const HeroRow& TempData::getHeroByCharId(int charId) const {
    return verifiedRow(checks_, tables_.hero, charId);
}

const LightAttributeRow& TempData::getXiuLianPropById(int level) const {
    return verifiedRow(checks_, tables_.lightattribute, level);
}

const EnemyRow& TempData::getEnemyById(int id) const {
    return verifiedRow(checks_, tables_.enemy, id);
}

const EquipRow& TempData::getEquipById(int id) const {
    return verifiedRow(checks_, tables_.equip, id);
}

const AchievementRow& TempData::getAchievementById(int id) const {
    return verifiedRow(checks_, tables_.achievement, id);
}

const QdRow& TempData::getQdById(int day) const {
    return verifiedRow(checks_, tables_.qd, day);
}

}  // namespace tovrane
