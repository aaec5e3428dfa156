/*
 * Keeps a digest for each row of the guarded tables: initGameTemplate hashes those rows once and
 * stores them table by table, and getSecret then only looks up, hashing nothing.
 */
#include "tables/CheckData.h"

#include <algorithm>
#include <utility>

#include "tables/RowDigest.h"

namespace tovrane {

void CheckData::initCheckSecret(std::string_view table, Digests digests) {
    data_.insert_or_assign(std::string(table), std::move(digests));
}

std::optional<std::string_view> CheckData::getSecret(std::string_view table, int id) const {
    const auto digests = data_.find(table);
    if (digests == data_.end()) return std::nullopt;
    const auto digest = digests->second.find(id);
    if (digest == digests->second.end()) return std::nullopt;
    // The view points into the stored string, so it dangles once initCheckSecret replaces that
    // table's digests.
    return digest->second;
}

void initGameTemplate(CheckData& checks, const GameTemplate& tables) {
    forEachTable(tables, [&](const auto& table) {
        if (std::ranges::count(tables.checkTable, table.name(), &CheckTableRow::name) == 0) return;
        CheckData::Digests digests;
        for (const auto& row : table) digests.emplace(row.id, rowDigest(row));
        checks.initCheckSecret(table.name(), std::move(digests));
    });
}

}  // namespace tovrane
