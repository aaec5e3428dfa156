#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tables/GameTemplate.h"

namespace tovrane {

/// The digests that the guarded tables' rows had when the game was loaded. Held in memory only.
class CheckData {
public:
    using Digests = std::unordered_map<int, std::string>;

    /// Replaces that table's digests, which are keyed by row id.
    void initCheckSecret(std::string_view table, Digests digests);

    std::optional<std::string_view> getSecret(std::string_view table, int id) const;

private:
    std::map<std::string, Digests, std::less<>> data_;
};

/// Digests every row of every table that `checkTable` names. Until this has run, every verified read fails.
void initGameTemplate(CheckData& checks, const GameTemplate& tables = gamedata::data());

}  // namespace tovrane
