#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Failure.h"

namespace tovrane {

/// The read-only rows of one data table, in id order. Ids may have gaps.
template <class Row>
class Table {
public:
    Table() = default;

    /// Fails when two rows share an id.
    explicit Table(std::vector<Row> rows) : rows_(std::move(rows)) {
        std::ranges::sort(rows_, {}, &Row::id);
        const auto twin = std::ranges::adjacent_find(rows_, {}, &Row::id);
        if (twin != rows_.end()) throw Failure(describe(twin->id) + " appears twice");
    }

    // Indexes point into the rows, so a table moves but is never copied.
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;

    /// Null when no row has that id.
    const Row* find(int id) const {
        const auto row = std::ranges::lower_bound(rows_, id, {}, &Row::id);
        return row != rows_.end() && row->id == id ? &*row : nullptr;
    }

    /// For ids that must exist: a missing row is a consistency failure.
    const Row& at(int id) const {
        if (const Row* row = find(id)) return *row;
        throw Failure(describe(id) + " does not exist");
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

    static constexpr std::string_view name() { return Row::kTable; }

    /// How messages name a row: "equip row 98".
    static std::string describe(int id) { return std::string(name()) + " row " + std::to_string(id); }

private:
    std::vector<Row> rows_;
};

/// Rows that share a key, in id order. They are the table's own, and never null.
template <class Row>
using RowGroup = std::span<const Row* const>;

/// A table whose rows are also grouped by their `type` column.
template <class Row>
class IndexedTable : public Table<Row> {
public:
    IndexedTable() = default;

    explicit IndexedTable(std::vector<Row> rows) : Table<Row>(std::move(rows)) {
        for (const Row& row : *this) groups_[row.type].push_back(&row);
    }

    /// Empty when no row has that type.
    RowGroup<Row> ofType(int type) const {
        const auto group = groups_.find(type);
        return group == groups_.end() ? RowGroup<Row>{} : RowGroup<Row>{group->second};
    }

private:
    std::map<int, std::vector<const Row*>> groups_;
};

}  // namespace tovrane
