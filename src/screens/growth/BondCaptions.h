#pragma once

#include <array>
#include <string_view>

#include "model/player/PetData.h"

namespace tovrane {

struct BondCaption {
    double Bonds::*value;
    std::string_view control;  ///< Its label and bar are named after this.
    std::string_view caption;
};

/// In the order in which they are shown.
inline constexpr auto kBondCaptions = std::to_array<BondCaption>({
    {&Bonds::trust, "trust", "信赖度"},
    {&Bonds::like, "like", "好感度"},
    {&Bonds::depend, "depend", "从属度"},
    {&Bonds::link, "link", "感恩度"},
});

inline constexpr double kBondPerPercent = Bonds::kFull / 100;

}  // namespace tovrane
