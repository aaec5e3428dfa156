#pragma once

#include <string>
#include <string_view>

// Rows of the tables of things a player can own or meet.

namespace tovrane {

/// A kind of equipment or crafting material. Columns carry the names of the item fields they fill;
/// fractions are written with 1 for 100%.
struct EquipRow {
    static constexpr std::string_view kTable = "equip";

    int id = 0;
    std::string name;
    std::string image;  ///< image/icon/<image>.png
    std::string desc;
    int pos = 0;  ///< 0 weapon, 1 shield, 2 upper garment, 3 lower garment, 4 accessory, 5 material
    int rank = 0;
    int perfect = 0;  ///< 1 marks an immortal item
    int element = 0;  ///< 0 none, 1 fire, 2 nature, 3 thunder, 4 holy, 5 ghost
    double forgerate = 0;
    bool twohand = false, ignorearmor = false, ignoreresist = false;

    // Flat amounts.
    double damage = 0, hit = 0, speed = 0, avoid = 0, armor = 0, shield = 0, max_hp = 0;
    double resist1 = 0, resist2 = 0, resist3 = 0, resist4 = 0, resist5 = 0;
    double dmglimit = 0, spike = 0, hp_drain = 0, hp_defeat = 0, auto_heal = 0;
    double dmg_break = 0, armor_break = 0, speed_break = 0;

    // Fractions.
    double spikerate = 0, heal_rate = 0, counter = 0, crit_rate = 0, crit_dmg_rate = 0, crit_red = 0;
    double poison = 0, stun = 0, paralyze = 0, blind = 0, fear = 0, slow = 0, resistdebuff = 0;
    double capture = 0, exp_up = 0, gold_up = 0, drop_up = 0;

    int weight = 0;       ///< how many times the row enters a weighted candidate list
    int successrate = 0;  ///< percent chance that a merge with this material succeeds
};

/// A stackable consumable.
struct ItemRow {
    static constexpr std::string_view kTable = "item";

    int id = 0;
    std::string name;
    std::string des;
    std::string icon;  ///< image/icon/<icon>: unlike every other picture column it includes ".png"
    int color = 0;     ///< frame colour of the bag cell
    bool canSell = false;
    int sellPrice = 0;
    int stackMax = 0, type = 0, useType = 0, giftboxID = 0;
};

/// A kind of monster. Its stats come from the encounter that builds it.
struct EnemyRow {
    static constexpr std::string_view kTable = "enemy";

    int id = 0;
    std::string name;
    std::string image;  ///< image/monster/<image>.png
    int lv = 0;
    int rank = 0;
    bool boss = false, lastboss = false;
    std::string des;
    int floor = 0, extra = 0, hp = 0;
};

}  // namespace tovrane
