#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovrane {
class Clock;
}

namespace tovrane::server {

class Database;

enum class Card { Month, Permanent };

/// The operator's commands. They work on the database directly, whether or not a service is running on it, and
/// throw, changing nothing, on an unknown player or an amount out of range.
///
/// Grants wait for the player's next entry of the hub; the charge total and the cards show at the next login. Each
/// command says in a line what it did: the player, what was given, and the new total.
class Operator {
public:
    /// `clock` dates the month card; the system's clock when null.
    explicit Operator(const std::string& database, const Clock* clock = nullptr);
    ~Operator();

    std::string grantYb(std::int64_t player, std::int64_t amount);
    std::string grantCoins(std::int64_t player, std::int64_t amount);
    std::string grantEquip(std::int64_t player, std::int64_t equipId);

    /// Adds to the total that sets the VIP level, and grants the coins of each level this reaches.
    std::string charge(std::int64_t player, std::int64_t amount);

    /// A month card adds 30 days to what is left of the previous one.
    std::string giveCard(std::int64_t player, Card card);

private:
    std::unique_ptr<Database> database_;
    const Clock* clock_;
};

}  // namespace tovrane::server
