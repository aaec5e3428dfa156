#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tovrane::server {

/// Every column is a whole number or a text, and never null.
using Cell = std::variant<std::int64_t, std::string>;
using Row = std::vector<Cell>;

enum class Dialect { Sqlite, Postgres };

/// The database is away, locked for too long, or refused a statement.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs statements. A statement marks its parameters with `?`; values are always bound, never spliced into it.
class Sql {
public:
    virtual Dialect dialect() const = 0;

    /// The rows of the result, each with the types of `shape`.
    virtual std::vector<Row> run(std::string_view statement, std::span<const Cell> parameters,
                                 std::span<const Cell> shape) = 0;

    template <class... Parameters>
    void execute(std::string_view statement, const Parameters&... parameters) {
        run(statement, cells(parameters...), {});
    }

    /// Each row as a `Record`, an aggregate whose members have the types `Columns`.
    template <class Record, class... Columns, class... Parameters>
    std::vector<Record> all(std::string_view statement, const Parameters&... parameters) {
        std::vector<Record> records;
        for (Row& row : run(statement, cells(parameters...), cells(Columns{}...))) {
            auto cell = row.begin();
            records.push_back(Record{std::get<Columns>(std::move(*cell++))...});
        }
        return records;
    }

    template <class Record, class... Columns, class... Parameters>
    std::optional<Record> first(std::string_view statement, const Parameters&... parameters) {
        auto records = all<Record, Columns...>(statement, parameters...);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }

    /// The one column of the first row.
    template <class Column, class... Parameters>
    std::optional<Column> value(std::string_view statement, const Parameters&... parameters) {
        return first<Column, Column>(statement, parameters...);
    }

protected:
    ~Sql() = default;

private:
    template <class... Values>
    static std::array<Cell, sizeof...(Values)> cells(const Values&... values) {
        return {Cell(values)...};
    }
};

}  // namespace tovrane::server
