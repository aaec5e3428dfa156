#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tables/EconomyRows.h"
#include "tables/GrowthRows.h"
#include "tables/ItemRows.h"
#include "tables/Table.h"

namespace tovrane {

/// Names a table whose rows are guarded by digests.
struct CheckTableRow {
    static constexpr std::string_view kTable = "checkTable";

    int id = 0;
    std::string name;
    std::string code;
};

/// Every data table of the game, under the name of its file in data/.
struct GameTemplate {
    Table<EnemyRow> enemy;
    Table<EquipRow> equip;
    Table<ResultDesRow> resultdes;
    Table<HeroRow> hero;
    Table<QdRow> qd;
    Table<ShopRow> shop;
    Table<DailyTaskRow> dailytask;
    Table<DailyAwardRow> dailyaward;
    IndexedTable<AchievementRow> achievement;
    Table<HeadFrameRow> headframe;
    Table<LightLevelRow> lightlevel;
    Table<LightAttributeRow> lightattribute;
    Table<ItemRow> item;
    Table<VipRow> vip;
    Table<VipConfigRow> vip_config;
    Table<CheckTableRow> checkTable;
    IndexedTable<AcupointRow> acupointData;
    Table<AcupointUnlockRow> acupointUnlock;
};

/// Calls `visit` with each table of a `GameTemplate`, const or not.
void forEachTable(auto& tables, auto&& visit) {
    [&](auto&... table) { (visit(table), ...); }(
        tables.enemy, tables.equip, tables.resultdes, tables.hero, tables.qd, tables.shop, tables.dailytask,
        tables.dailyaward, tables.achievement, tables.headframe, tables.lightlevel, tables.lightattribute, tables.item,
        tables.vip, tables.vip_config, tables.checkTable, tables.acupointData, tables.acupointUnlock);
}

/// Gives the JSON text of the table of that name.
using TableSource = std::function<std::string(std::string_view name)>;

/// The text of data/<name>.json as it was when the program was built.
std::string builtInTable(std::string_view name);

/// Reads all tables. An unknown column, a value of the wrong type or a repeated id is a failure that names the row.
GameTemplate loadGameTemplate(const TableSource& source = builtInTable);

namespace gamedata {

/// The built-in tables, read on first use. Rows taken here are not verified; `TempData` does that.
const GameTemplate& data();

/// The rows of `achievement` or `acupointData` with that `type`, in id order; empty when there are none.
template <class Row>
RowGroup<Row> getIndexedData(const IndexedTable<Row>& table, int type) {
    return table.ofType(type);
}

}  // namespace gamedata
}  // namespace tovrane
