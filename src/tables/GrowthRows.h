#pragma once

#include <string>
#include <string_view>

#include "tables/MoneyType.h"

// Rows of the tables that make a hero stronger, or finer to look at, without equipment.

namespace tovrane {

/// The six stat columns that heroes, cultivation levels and acupoint steps share.
struct StatColumns {
    double max_hp = 0, damage = 0, hit = 0, speed = 0, avoid = 0, armor = 0;
};

/// A hero and its base stats; the id is the hero number.
struct HeroRow : StatColumns {
    static constexpr std::string_view kTable = "hero";

    int id = 0;
    std::string name;
    std::string text;  ///< the ability line of the hero's page
};

struct HeadFrameRow {
    static constexpr std::string_view kTable = "headframe";

    int id = 0;
    std::string name;
    std::string icon;  ///< image/head/<icon>.png
    int cost = 0;
    MoneyType mtype{};
    int maxhp = 0;  ///< only shown: no fighter takes it
};

/// What it takes to rise from cultivation level id - 1 to level id.
struct LightLevelRow {
    static constexpr std::string_view kTable = "lightlevel";

    int id = 0;
    int lv = 0;
    int xiuweiexp = 0;
};

/// The title and the whole bonus of cultivation level id.
struct LightAttributeRow : StatColumns {
    static constexpr std::string_view kTable = "lightattribute";

    int id = 0;
    std::string name;
};

/// One step of an acupoint. Its one stat above 0 is the whole bonus at that step, not an increment.
struct AcupointRow : StatColumns {
    static constexpr std::string_view kTable = "acupointData";

    int id = 0;
    int type = 0;  ///< the acupoint, 1 to 6
    int lv = 0;    ///< the stage, 1 to 12, of ten steps each
    std::string name;
    int itemNum = 0;  ///< pills needed to gain the step
    std::string dec;
    int itemID = 0, subID = 0;
};

/// Acupoint stage `lv` opens once trial area `extra` is cleared at difficulty `mode`.
struct AcupointUnlockRow {
    static constexpr std::string_view kTable = "acupointUnlock";

    int id = 0;
    int lv = 0, extra = 0, mode = 0;
    std::string des;
};

}  // namespace tovrane
