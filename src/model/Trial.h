#pragma once

namespace tovrane {

/// A trial area; variables that hold one are called `extra`.
enum class Area { Tower, Dungeon, Arena, Chaos };

/// The difficulty of a run; variables that hold one are called `mode`.
enum class Difficulty { Normal, Hard, Inferno };

inline constexpr int kAreaCount = 4;
inline constexpr int kDifficultyCount = 3;
inline constexpr int kTopFloor = 100;

/// The number by which formulas, tables and the service know an area or a difficulty.
constexpr int number(Area extra) {
    return static_cast<int>(extra);
}
constexpr int number(Difficulty mode) {
    return static_cast<int>(mode);
}

}  // namespace tovrane
