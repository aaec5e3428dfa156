#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// Prices and limits that the screens show and the web service enforces, and that no table holds.
// Every price is in premium currency.
namespace tovrane {

/// By trial area: the tower, then the dungeon. The other areas have no sweep.
inline constexpr std::array<int, 2> kSweepPrices = {25, 50};

inline constexpr int kAcupointFightsPerDay = 3;
inline constexpr int kAcupointFightPrice = 30;

/// The day's first refresh of the offer is free.
constexpr int acupointRefreshPrice(int refreshesToday) {
    constexpr int kFirstPrice = 50;
    constexpr int kRise = 30;
    return refreshesToday <= 0 ? 0 : kFirstPrice + (refreshesToday - 1) * kRise;
}

/// A mode's number is also how many times faster than `Normal` it gathers experience.
enum class CultivationMode { Normal = 1, Focused = 2, Leaping = 4 };

inline constexpr int kCultivationSecondsPerDay = 4 * 60 * 60;

/// Asked only for a start in a higher mode than the day's present one.
constexpr int cultivationPrice(CultivationMode mode) {
    switch (mode) {
        case CultivationMode::Focused: return 70;
        case CultivationMode::Leaping: return 128;
        default: return 0;
    }
}

inline constexpr int kLadderChallengesPerDay = 10;

constexpr int ladderChallengePrice(int boughtToday) {
    constexpr std::array kPrices = {10, 30, 45, 70, 100, 200};
    return kPrices[std::min(static_cast<std::size_t>(std::max(boughtToday, 0)), kPrices.size() - 1)];
}

/// A purchase is still on offer when the count has just reached the VIP level's limit.
constexpr bool canBuyLadderChallenge(int boughtToday, int vipLimit) {
    return boughtToday <= vipLimit;
}

/// An investment is paid back in this many daily claims, of which the first returns the stake.
inline constexpr int kBankClaims = 5;

inline constexpr std::size_t kInvitationCodeLength = 6;
/// For the player who enters a friend's code.
inline constexpr int kInvitationReward = 500;

inline constexpr std::size_t kWelfareCodeLength = 7;

/// The length of the sign-in calendar and of the newbie calendar.
inline constexpr int kCalendarDays = 7;
/// The newbie gift of this day is the second battle speed.
inline constexpr int kNewbieSpeedDay = 6;

}  // namespace tovrane
