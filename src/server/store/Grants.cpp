#include "server/store/Grants.h"

#include <algorithm>

#include "server/store/Sql.h"

namespace tovrane::server {

void addGrant(Sql& sql, std::int64_t player, const Grant& grant) {
    sql.execute("INSERT INTO grants (player, kind, gp, yb) VALUES (?, ?, ?, ?)", player,
                static_cast<std::int64_t>(grant.kind), grant.gp, grant.yb);
}

std::vector<Grant> takeGrants(Sql& sql, std::int64_t player) {
    using Number = std::int64_t;
    struct Stored {
        Number id, kind, gp, yb;
    };
    // One statement, so that a grant added meanwhile is either returned or left for the next time.
    auto rows = sql.all<Stored, Number, Number, Number, Number>(
        "DELETE FROM grants WHERE player = ? RETURNING id, kind, gp, yb", player);
    std::ranges::sort(rows, {}, &Stored::id);

    std::vector<Grant> grants;
    for (const Stored& row : rows) grants.push_back({static_cast<GrantKind>(row.kind), row.gp, row.yb});
    return grants;
}

}  // namespace tovrane::server
