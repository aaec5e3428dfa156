#pragma once

#include <cstdint>
#include <string>

namespace tovrane::server {

// Times are seconds since the epoch, 0 for never; days are counted as by `localDay`; flags are 0 or 1.

/// What starts afresh at midnight.
struct AccountDay {
    std::int64_t day = 0;
    /// The client has been told that this day is new.
    std::int64_t announced = 0;
    /// The cards that have paid their coins, as the flags of `tequan`.
    std::int64_t cardPaid = 0;
    std::int64_t signInClaimed = 0;
    std::int64_t newbieClaimed = 0;
    std::int64_t bankClaimed = 0;
    std::int64_t sweeps = 0;
    std::int64_t acupointFights = 0;
    std::int64_t acupointBought = 0;
    std::int64_t acupointRefreshes = 0;
    std::int64_t ladderFights = 0;
    std::int64_t ladderBought = 0;
    std::int64_t cultivationMode = 1;
    /// Of the day's budget, not counting a session that is still running.
    std::int64_t cultivationSeconds = 0;
    std::int64_t cultivationStartedAt = 0;
    std::int64_t cultivationStoppedAt = 0;

    bool operator==(const AccountDay&) const = default;
};

struct Account {
    std::int64_t id = 0;
    std::string deviceHash;
    std::string sessionHash;
    std::string invitationCode;
    std::string friendCode;
    std::int64_t createdAt = 0;
    std::int64_t certified = 0;

    std::int64_t yb = 0;
    std::int64_t chargeTotal = 0;
    std::int64_t monthCardUntil = 0;
    std::int64_t permanentCard = 0;

    std::int64_t welfareClaimed = 0;
    std::int64_t signInClaims = 0;
    std::int64_t newbieClaims = 0;

    std::int64_t cultivationLevel = 0;
    std::int64_t cultivationExp = 0;

    // An investment keeps the terms on which it was made.
    std::int64_t bankActivity = 0;
    std::int64_t bankInvestedAt = 0;
    std::int64_t bankStake = 0;
    std::int64_t bankDailyReturn = 0;
    std::int64_t bankClaimsLeft = 0;

    /// The best position ever won; 0 for none.
    std::int64_t ladderBest = 0;
    /// The position and the day that determined the opponents last listed; 0 before the first list.
    std::int64_t ladderOfferedFrom = 0;
    std::int64_t ladderOfferedDay = 0;
    /// A fight was approved and no win has been booked for it.
    std::int64_t ladderFightOpen = 0;

    AccountDay today;

    /// The first answers to the player's latest requests that named themselves, as the answers' store writes them.
    std::string keptAnswers;
    /// When the last of them expires, for the sweep, and when the last of those that moved beside the row expires;
    /// 0 with none.
    std::int64_t answersUntil = 0;
    std::int64_t answersMovedUntil = 0;

    /// Takes `price` from the balance, if the balance covers it.
    [[nodiscard]] bool spend(std::int64_t price) {
        if (price > yb) return false;
        yb -= price;
        return true;
    }

    bool operator==(const Account&) const = default;
};

}  // namespace tovrane::server
