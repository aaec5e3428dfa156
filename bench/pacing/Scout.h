#pragma once

#include <array>

#include "base/RandomSource.h"
#include "pacing/Climb.h"

namespace tovrane::pacing {

/// The trials on the way, in the order in which the game means them to be cleared.
struct Stage {
    const char* name;
    Trial trial;
    double lootPerFloor;  ///< How much the player likes a floor of it, the tower's being 1.
};

inline constexpr std::array<Stage, 5> kStages{{
    {"the tower", {Area::Tower, Difficulty::Normal}, 1},
    {"the dungeon", {Area::Dungeon, Difficulty::Normal}, 3},
    {"the arena", {Area::Arena, Difficulty::Normal}, 2.5},
    {"chaos", {Area::Chaos, Difficulty::Normal}, 8},
    {"the hard tower", {Area::Tower, Difficulty::Hard}, 6},
}};

bool hasCleared(const GameData& game, const Stage& stage);

/// How sure the player wants to be of getting home with the kit.
struct Caution {
    int rehearsals;
    int lossesBorne;  ///< How many of them may end badly.
    double handicap;  ///< The share of HP and damage that the hero must be able to do without.

    bool operator==(const Caution&) const = default;
};

inline constexpr Caution kNothingToLose{6, 3, 0};
inline constexpr Caution kUpgradesAtStake{8, 1, 0};
inline constexpr Caution kGemsAtStake{8, 0, 0.6};

struct Outing {
    Trial trial;
    int turnBackAt = 0;
};

/// Stands for a player's knowledge of the monsters: it judges how far a kit will carry by rehearsing runs in a game of
/// its own, with draws of its own. It learns nothing of the draws that the real run will get.
class Scout {
public:
    Scout(const TempData& tables, std::uint64_t seed) : tables_(tables), random_(seed) {}

    /// A first clear when one is within reach, else the run with the best loot.
    Outing plan(const GameData& game, Caution caution);

private:
    void survey(const GameData& game, Caution caution);
    int reachIn(const GameData& game, Trial trial, Caution caution);

    const TempData& tables_;
    SeededRandom random_;

    // What the last survey was made with, and what it found of each stage.
    double strength_ = 0;
    Caution caution_{};
    int openStages_ = 0;
    std::array<int, kStages.size()> reach_{};
    std::array<bool, kStages.size()> clearable_{};
};

}  // namespace tovrane::pacing
