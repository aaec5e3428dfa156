#include "server/store/Grants.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include <fmt/core.h>

#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

using Number = std::int64_t;

struct Stored {
    Number id, kind, gp, yb, number = 0;

    Grant grant(bool isRepeated) const { return {static_cast<GrantKind>(kind), gp, yb, number, isRepeated}; }
};

bool isLadderReward(const Stored& row) {
    return static_cast<GrantKind>(row.kind) == GrantKind::Ladder;
}

/// The hub need read no further than a ladder reward, so the new ones become one, the oldest row.
void mergeLadderRewards(Sql& sql, std::vector<Stored>& fresh) {
    const auto ladder = std::ranges::stable_partition(fresh, [](const Stored& row) { return !isLadderReward(row); });
    if (ladder.size() < 2) return;
    Stored& total = ladder.front();
    for (const Stored& row : ladder | std::views::drop(1)) {
        total.gp += row.gp;
        total.yb += row.yb;
        sql.execute("DELETE FROM grants WHERE id = ?", row.id);
    }
    sql.execute("UPDATE grants SET gp = ?, yb = ? WHERE id = ?", total.gp, total.yb, total.id);
    fresh.erase(ladder.begin() + 1, ladder.end());
}

}  // namespace

void addGrant(Sql& sql, std::int64_t player, const Grant& grant) {
    sql.execute("INSERT INTO grants (player, kind, gp, yb) VALUES (?, ?, ?, ?)", player,
                static_cast<std::int64_t>(grant.kind), grant.gp, grant.yb);
}

std::vector<Grant> takeGrants(Sql& sql, std::int64_t player) {
    // One statement, so that a grant added meanwhile is either returned or left for the next time.
    auto rows = sql.all<Stored, Number, Number, Number, Number, Number>(
        "DELETE FROM grants WHERE player = ? RETURNING id, kind, gp, yb, number", player);
    std::ranges::sort(rows, {}, &Stored::id);

    std::vector<Grant> grants;
    for (const Stored& row : rows) grants.push_back(row.grant(row.number > 0));
    return grants;
}

std::vector<Grant> deliverGrants(Sql& sql, std::int64_t player, std::int64_t paid) {
    // The player's lock orders the deliveries, so numbers only grow, whichever grant was committed first. They count
    // on from the last one given, never from what a game sent: a number beyond it names no grant, and so is read as it.
    Number last = sql.value<Number>("SELECT last FROM grant_numbers WHERE player = ?", player).value_or(0);
    paid = std::min(paid, last);
    sql.execute("DELETE FROM grants WHERE player = ? AND number BETWEEN 1 AND ?", player, paid);
    auto rows = sql.all<Stored, Number, Number, Number, Number, Number>(
        "SELECT id, kind, gp, yb, number FROM grants WHERE player = ? ORDER BY id", player);
    const auto fresh = std::ranges::stable_partition(rows, [](const Stored& row) { return row.number > 0; });
    std::vector<Stored> numbered(rows.begin(), fresh.begin()), added(fresh.begin(), fresh.end());
    std::ranges::sort(numbered, {}, &Stored::number);
    mergeLadderRewards(sql, added);

    if (std::ssize(added) > std::numeric_limits<Number>::max() - last) {
        throw DatabaseError(fmt::format("Player {} has no grant numbers left", player));
    }
    for (Stored& row : added) {
        row.number = ++last;
        sql.execute("UPDATE grants SET number = ? WHERE id = ?", row.number, row.id);
    }
    if (!added.empty()) {
        sql.execute(
            "INSERT INTO grant_numbers (player, last) VALUES (?, ?) "
            "ON CONFLICT (player) DO UPDATE SET last = excluded.last",
            player, last);
    }

    // By number: those delivered before, then the new ones, of which the ladder reward is last.
    std::vector<Grant> grants;
    for (const Stored& row : numbered) grants.push_back(row.grant(true));
    for (const Stored& row : added) grants.push_back(row.grant(false));
    return grants;
}

}  // namespace tovrane::server
