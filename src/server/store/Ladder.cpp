/*
 * Finds, adds and deletes ladder seats and keeps one record per player in a table of its own. It
 * begins and commits nothing itself, so a caller that decides a change by what it reads takes
 * `lockLadder` first, in the same transaction.
 */
#include "server/store/Ladder.h"

#include "server/store/Sql.h"

namespace tovrane::server {
namespace {

// `column` is spliced into the text because a placeholder can stand only for a value, so it must
// be a fixed column name.
std::optional<Seat> findSeat(Sql& sql, const std::string& column, std::int64_t key) {
    return sql.first<Seat, std::int64_t, std::int64_t, std::int64_t>(
        "SELECT place, player, paid_day FROM ladder WHERE " + column + " = ?", key);
}

}  // namespace

void lockLadder(Sql& sql) {
    // This mode conflicts with itself and with row writes, but not with plain reads. SQLite needs
    // no lock, having one writer at a time.
    if (sql.dialect() == Dialect::Postgres) sql.execute("LOCK TABLE ladder IN SHARE ROW EXCLUSIVE MODE");
}

std::optional<Seat> seatAt(Sql& sql, std::int64_t position) {
    return findSeat(sql, "place", position);
}

std::optional<Seat> seatOf(Sql& sql, std::int64_t player) {
    return findSeat(sql, "player", player);
}

void takeSeat(Sql& sql, const Seat& seat) {
    sql.execute("INSERT INTO ladder (place, player, paid_day) VALUES (?, ?, ?)", seat.position, seat.player,
                seat.paidDay);
}

void leaveSeat(Sql& sql, const Seat& seat) {
    // Goes by position alone: `seat.player` is not compared.
    sql.execute("DELETE FROM ladder WHERE place = ?", seat.position);
}

std::optional<std::string> ladderRecord(Sql& sql, std::int64_t player) {
    return sql.value<std::string>("SELECT record FROM ladder_records WHERE player = ?", player);
}

void saveLadderRecord(Sql& sql, std::int64_t player, const std::string& record) {
    sql.execute(
        "INSERT INTO ladder_records (player, record) VALUES (?, ?) "
        "ON CONFLICT (player) DO UPDATE SET record = excluded.record",
        player, record);
}

}  // namespace tovrane::server
