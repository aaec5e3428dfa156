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

/// Folds the ladder rewards among `rows` into the first of them, which goes last, and returns the ids of the rest. A
/// game that acknowledges nothing stops reading at a ladder reward, and any game announces the one sum better than
/// many. The premium currency of a reward delivered before is in the balance already, so the sum counts only its coins:
/// what a reply lists is what its delivery credits.
std::vector<Number> foldLadderRewards(std::vector<Stored>& rows) {
    const auto ladder = std::ranges::stable_partition(rows, [](const Stored& row) { return !isLadderReward(row); });
    std::vector<Number> folded;
    if (ladder.empty()) return folded;
    Stored total = ladder.front();
    total.number = 0;
    total.gp = total.yb = 0;
    for (const Stored& row : ladder) {
        total.gp += row.gp;
        if (row.number == 0) total.yb += row.yb;
        if (row.id != total.id) folded.push_back(row.id);
    }
    rows.erase(ladder.begin(), ladder.end());
    rows.push_back(total);
    return folded;
}

/// Those delivered before, by number; one more than `most` tells that there are more.
std::vector<Stored> numberedGrants(Sql& sql, std::int64_t player, std::int64_t most) {
    return sql.all<Stored, Number, Number, Number, Number, Number>(
        "SELECT id, kind, gp, yb, number FROM grants WHERE player = ? AND number > 0 ORDER BY number LIMIT ?", player,
        most + 1);
}

/// Those never delivered, the oldest first; one more than `most` tells that there are more.
std::vector<Stored> newGrants(Sql& sql, std::int64_t player, std::int64_t most) {
    return sql.all<Stored, Number, Number, Number, Number, Number>(
        "SELECT id, kind, gp, yb, number FROM grants WHERE player = ? AND number = 0 ORDER BY id LIMIT ?", player,
        most + 1);
}

/// A statement about the ids of a page, one text for any number of them, so that a page costs one round trip: `text`
/// holds `{ids}` where the list goes, and `{cases}` for the cases `WHEN id THEN value`. The ids that a page lacks are
/// -1, which names no grant.
std::string pageStatement(std::string_view text) {
    std::string cases, ids = "?";
    for (std::int64_t index = 0; index < kGrantsPerReply; ++index) {
        cases += " WHEN ? THEN CAST(? AS BIGINT)";
        if (index > 0) ids += ", ?";
    }
    return fmt::format(fmt::runtime(text), fmt::arg("cases", cases), fmt::arg("ids", ids));
}

void appendIds(std::vector<Cell>& cells, const std::vector<Stored>& rows) {
    for (std::int64_t index = 0; index < kGrantsPerReply; ++index)
        cells.emplace_back(index < std::ssize(rows) ? rows[index].id : -1);
}

void forget(Sql& sql, const std::vector<Stored>& rows) {
    static const std::string statement = pageStatement("DELETE FROM grants WHERE id IN ({ids})");
    std::vector<Cell> cells;
    appendIds(cells, rows);
    sql.run(statement, cells, {});
}

/// Gives the rows their numbers.
void number(Sql& sql, const std::vector<Stored>& rows) {
    static const std::string statement =
        pageStatement("UPDATE grants SET number = CASE id{cases} END WHERE id IN ({ids})");
    std::vector<Cell> cells;
    for (std::int64_t index = 0; index < kGrantsPerReply; ++index) {
        const bool isRow = index < std::ssize(rows);
        cells.emplace_back(isRow ? rows[index].id : -1);
        cells.emplace_back(isRow ? rows[index].number : 0);
    }
    appendIds(cells, rows);
    sql.run(statement, cells, {});
}

/// A page's statements are ranges of one index, and must stay so for a player who has very many grants: PostgreSQL
/// would otherwise plan them by statistics that may still count a handful, and sort them all to find the lowest.
void planByIndex(Sql& sql) {
    if (sql.dialect() == Dialect::Postgres) sql.execute("SET LOCAL plan_cache_mode = force_generic_plan");
}

/// Keeps the first `most`, and says whether there were more.
bool truncate(std::vector<Stored>& rows, std::int64_t most) {
    if (std::ssize(rows) <= most) return false;
    rows.resize(most);
    return true;
}

}  // namespace

void addGrant(Sql& sql, std::int64_t player, const Grant& grant) {
    sql.execute("INSERT INTO grants (player, kind, gp, yb) VALUES (?, ?, ?, ?)", player,
                static_cast<std::int64_t>(grant.kind), grant.gp, grant.yb);
}

WaitingGrants waitingGrants(Sql& sql, std::int64_t player) {
    // Equipment's `gp` is its row and its `yb` the number of items.
    return sql
        .first<WaitingGrants, Number, Number, Number>(
            "SELECT CAST(COALESCE(SUM(CASE WHEN kind <> ? AND number = 0 THEN yb ELSE 0 END), 0) AS BIGINT), "
            "CAST(COALESCE(SUM(CASE WHEN kind <> ? THEN gp ELSE 0 END), 0) AS BIGINT), "
            "CAST(COALESCE(SUM(CASE WHEN kind = ? THEN yb ELSE 0 END), 0) AS BIGINT) FROM grants WHERE player = ?",
            static_cast<Number>(GrantKind::Equip), static_cast<Number>(GrantKind::Equip),
            static_cast<Number>(GrantKind::Equip), player)
        .value();
}

GrantPage takeGrants(Sql& sql, std::int64_t player) {
    // The player's lock orders this after any other delivery; a grant added meanwhile is not among the rows read, and
    // so is left for the next time.
    planByIndex(sql);
    std::vector<Stored> rows = numberedGrants(sql, player, kGrantsPerReply);
    bool hasMore = truncate(rows, kGrantsPerReply);
    if (!hasMore) {
        const std::int64_t room = kGrantsPerReply - std::ssize(rows);
        std::vector<Stored> fresh = newGrants(sql, player, room);
        hasMore = truncate(fresh, room);
        rows.insert(rows.end(), fresh.begin(), fresh.end());
    }
    if (!rows.empty()) forget(sql, rows);
    std::ranges::sort(rows, {}, &Stored::id);
    foldLadderRewards(rows);

    GrantPage page{.hasMore = hasMore};
    for (const Stored& row : rows) page.grants.push_back(row.grant(row.number > 0));
    return page;
}

GrantPage deliverGrants(Sql& sql, std::int64_t player, std::int64_t paid) {
    // The player's lock orders the deliveries, so numbers only grow, whichever grant was committed first. They count
    // on from the last one given, never from what a game sent: a number beyond it names no grant, and so is read as it.
    planByIndex(sql);
    Number last = sql.value<Number>("SELECT last FROM grant_numbers WHERE player = ?", player).value_or(0);
    paid = std::min(paid, last);
    sql.execute("DELETE FROM grants WHERE player = ? AND number BETWEEN 1 AND ?", player, paid);

    std::vector<Stored> numbered = numberedGrants(sql, player, kGrantsPerReply);
    bool hasMore = truncate(numbered, kGrantsPerReply);
    std::vector<Stored> added;
    if (!hasMore) {
        const std::int64_t room = kGrantsPerReply - std::ssize(numbered);
        added = newGrants(sql, player, room);
        hasMore = truncate(added, room);
        // The new ones only: a reward delivered before keeps its number until the game acknowledges it.
        const std::vector<Number> folded = foldLadderRewards(added);
        for (const Number id : folded) sql.execute("DELETE FROM grants WHERE id = ?", id);
        if (!folded.empty()) {
            const Stored& total = added.back();
            sql.execute("UPDATE grants SET gp = ?, yb = ? WHERE id = ?", total.gp, total.yb, total.id);
        }
    }

    if (std::ssize(added) > std::numeric_limits<Number>::max() - last) {
        throw DatabaseError(fmt::format("Player {} has no grant numbers left", player));
    }
    for (Stored& row : added) row.number = ++last;
    if (!added.empty()) {
        number(sql, added);
        sql.execute(
            "INSERT INTO grant_numbers (player, last) VALUES (?, ?) "
            "ON CONFLICT (player) DO UPDATE SET last = excluded.last",
            player, last);
    }

    // By number: those delivered before, then the new ones, of which the ladder reward is last.
    GrantPage page{.hasMore = hasMore};
    for (const Stored& row : numbered) page.grants.push_back(row.grant(true));
    for (const Stored& row : added) page.grants.push_back(row.grant(false));
    return page;
}

}  // namespace tovrane::server
