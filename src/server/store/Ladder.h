#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tovrane::server {

class Sql;

/// A ladder position that a player holds. Positions without a seat belong to robots.
struct Seat {
    std::int64_t position;
    std::int64_t player;
    /// The last day whose opening midnight has been rewarded, or on which the seat was taken.
    std::int64_t paidDay;
};

/// Keeps others from changing seats until the transaction ends; readers are not held up.
void lockLadder(Sql& sql);

std::optional<Seat> seatAt(Sql& sql, std::int64_t position);
std::optional<Seat> seatOf(Sql& sql, std::int64_t player);

/// The position must be free and the player without a seat.
void takeSeat(Sql& sql, const Seat& seat);
void leaveSeat(Sql& sql, const Seat& seat);

/// The snapshot of the player's last win, as JSON. It outlasts the seat, for a fight approved just before its loss.
std::optional<std::string> ladderRecord(Sql& sql, std::int64_t player);
void saveLadderRecord(Sql& sql, std::int64_t player, const std::string& record);

}  // namespace tovrane::server
