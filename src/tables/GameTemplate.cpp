/*
 * Builds the tables from JSON text. For each one readTable parses the text, readRow matches every
 * key of a record against the column list of the row type, and the table's constructor sorts the
 * rows, refuses repeated ids and builds any index. Faults are thrown as Failure, so a partly
 * filled GameTemplate never gets out.
 */
#include "tables/GameTemplate.h"

#include <limits>
#include <type_traits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "tables/Columns.h"

namespace tovrane {
namespace {

bool isInt(const Json& value) {
    return value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

/// False when the value is not of the column's type.
template <class Cell>
bool readCell(const Json& value, Cell& cell) {
    if constexpr (std::is_same_v<Cell, std::string>) {
        if (!value.is_string()) return false;
        cell = value.get<std::string>();
    } else if constexpr (std::is_same_v<Cell, double>) {
        if (!value.is_number()) return false;
        cell = value.get<double>();
    } else {
        // Stricter than the double case: an int column refuses 3.0, while a double column accepts
        // 3.
        if (!isInt(value)) return false;
        const int number = value.get<int>();
        cell = static_cast<Cell>(std::is_same_v<Cell, bool> ? number > 0 : number);
    }
    return true;
}

template <class Row>
Row readRow(const Json& record, std::size_t position) {
    Row row;
    // The id is read ahead of the other columns, wherever it stands in the record, because the
    // messages below name the row by it.
    if (!record.is_object() || !record.contains("id") || !readCell(record["id"], row.id)) {
        throw Failure(fmt::format("{}: entry {} has no id", Row::kTable, position));
    }
    for (const auto& entry : record.items()) {
        const auto refuse = [&](std::string_view fault) {
            throw Failure(fmt::format("{}: {} {}", Table<Row>::describe(row.id), fault, entry.key()));
        };
        bool known = false;
        forEachColumn(row, [&](std::string_view column, auto& cell) {
            if (column != entry.key()) return;
            known = true;
            if (!readCell(entry.value(), cell)) refuse("wrong type in column");
        });
        // Only keys present in the record are looked at; a column that it leaves out keeps the
        // member's default.
        if (!known) refuse("unknown column");
    }
    return row;
}

template <template <class> class TableOf, class Row>
void readTable(const TableSource& source, TableOf<Row>& table) {
    const auto records = parseJson(source(Row::kTable));
    if (!records || !records->is_array()) throw Failure(fmt::format("{} is not a JSON array", Row::kTable));

    std::vector<Row> rows;
    rows.reserve(records->size());
    for (const Json& record : *records) rows.push_back(readRow<Row>(record, rows.size() + 1));
    table = TableOf<Row>(std::move(rows));
}

}  // namespace

GameTemplate loadGameTemplate(const TableSource& source) {
    GameTemplate tables;
    forEachTable(tables, [&](auto& table) { readTable(source, table); });
    return tables;
}

const GameTemplate& gamedata::data() {
    // The first call loads, and other threads calling meanwhile wait for it. If loading throws,
    // the next call tries again.
    static const GameTemplate tables = loadGameTemplate();
    return tables;
}

}  // namespace tovrane
