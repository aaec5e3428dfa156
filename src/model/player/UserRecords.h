#pragma once

#include <optional>

// The small records of which the player's lists are made.

namespace tovrane {

enum class Ownership { Locked = -1, Owned = 0, InUse = 1 };

inline constexpr int kHeroCount = 4;

struct HeroEntry {
    Ownership state = Ownership::Locked;
};

struct OwnedFrame {
    int id = 0;  ///< A row of the head-frame table.
    Ownership state = Ownership::Owned;
};

/// Rows of the item table that the rules name.
inline constexpr int kRevivePill = 2;
inline constexpr int kRegretPill = 3;
/// The pill that raises acupoint `type`, 1 to 6.
constexpr int acupointPill(int type) {
    return 90 + type;
}

struct ConsumableStack {
    int id = 0;  ///< A row of the item table.
    int cnt = 0;
};

/// The ids of the daily-task table. The game never reports kind 1.
enum class DailyTaskKind {
    None = 0,
    TowerRun = 2,
    DungeonRun,
    ArenaRun,
    ChaosRun,
    Forge,
    Enchant,
    Merge,
    Sell,
    SmallDraw,
    MediumDraw,
    LargeDraw,
};

struct DailyCount {
    DailyTaskKind id = DailyTaskKind::None;
    int cnt = 0;
};

enum class ClaimState { NotOffered = -1, Claimable = 0, Claimed = 1 };

struct AchievementStep {
    ClaimState state = ClaimState::NotOffered;
};

struct ChargeEntry {
    int charged = 0;
    std::optional<double> yb;
};

}  // namespace tovrane
