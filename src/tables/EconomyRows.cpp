/*
 * Splits a sign-in day's item text at its bars and parses each piece as an int.
 */
#include "tables/EconomyRows.h"

#include <charconv>
#include <ranges>

#include "base/Failure.h"
#include "tables/Table.h"

namespace tovrane {

std::vector<int> QdRow::equipIds() const {
    std::vector<int> ids;
    for (const auto piece : std::views::split(std::string_view(item), '|')) {
        int equipId = 0;
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), equipId);
        // The number must fill its piece: "12x" stops early, and the empty piece in "12||15" holds
        // none.
        if (error != std::errc{} || end != piece.end()) {
            throw Failure(Table<QdRow>::describe(id) + ": item is not a list of ids");
        }
        if (equipId > 0) ids.push_back(equipId);
    }
    return ids;
}

}  // namespace tovrane
