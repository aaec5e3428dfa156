#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/Signing.h"
#include "tables/Columns.h"

namespace tovrane {

/// Writes one row as a JSON object. Every verified read pays for this, so it appends straight to a string
/// and, like the files in data/, leaves out the numbers that are 0.
class RowText {
public:
    void add(std::string_view column, std::string_view text);
    void add(std::string_view column, double number);

    template <class Kind>
    requires std::is_enum_v<Kind>
    void add(std::string_view column, Kind kind) { add(column, static_cast<int>(kind)); }

    std::string finish() &&;

private:
    void addKey(std::string_view column);

    std::string text_ = "{";
};

/// The keyed digest of the row's JSON text. It never leaves the process.
template <class Row>
std::string rowDigest(const Row& row) {
    RowText text;
    forEachColumn(row, [&](std::string_view column, const auto& cell) { text.add(column, cell); });
    return keyedDigest(std::move(text).finish());
}

}  // namespace tovrane
