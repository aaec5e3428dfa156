#pragma once

#include <span>
#include <string>

#include "model/items/EquipItem.h"

namespace tovrane {

/// What cultivation or the acupoints add to the six base stats.
struct StatBonus {
    double max_hp = 0, damage = 0, hit = 0, avoid = 0, speed = 0, armor = 0;

    bool operator==(const StatBonus&) const = default;
};

inline constexpr int kAcupointCount = 6;

/// The player's progress in one acupoint.
struct Acupoint {
    int id = 0;    ///< The consumable that raises it.
    int lv = 0;    ///< Steps gained.
    int type = 0;  ///< The stat it raises: 1 max HP, 2 damage, 3 hit, 4 avoid, 5 speed, 6 armour.

    bool operator==(const Acupoint&) const = default;

    /// Whether the game has this kind and this many steps of it.
    bool exists() const;
};

/// A fighter. It stores no battle value: each getter works from the items, the level and the statuses of the moment.
struct Battler {
    static constexpr double kBaseCritMultiplier = 3;

    std::string name;
    std::string image;  ///< Stem of a monster's picture in image/monster/.
    std::string dmgSound = "damage7";
    ItemList equips;

    int lv = 1;
    int lvup = 0;     ///< Level-ups not shown yet; the screen resets it.
    double _exp = 0;  ///< Within the level, below 100.
    double _hp = 100;
    bool is_dead = false;
    bool captured = false;

    double speed_sum = 0;  ///< The turn meter.
    double avoid_sum = 0;  ///< The dodge meter.

    bool poisoned = false, stuned = false, paralysed = false, blinded = false, feared = false, slowed = false;
    double breaked_dmg = 0, breaked_armor = 0, breaked_speed = 0;

    double _hp_max = 100;  ///< The base of the maximum.
    double base_damage = 10, base_hit = 100, base_speed = 100, base_max_hp = 100, base_armor = 0, base_avoid = 1;
    int xiulianLv = 0;
    StatBonus xiulian;  ///< The bonus of `xiulianLv`. Not saved: only pets are, and they do not cultivate.
    StatBonus xuewei;

    // Part of a pet's saved form, without effect.
    double boosted_hp = 0, boosted_dmg = 0, boosted_armor = 0, boost_debuff = 0, rebirth_num = 0;
    bool forcefielded = false;

    // Set-up. Each step ends with full HP; a missing or altered row is a Failure.

    void initBase(const TempData& tables, int charId);
    void setXiulianLv(const TempData& tables, int level);
    void setXueWei(std::span<const Acupoint> acupoints);

    // State.

    double get_hp() const { return _hp; }
    /// Held between 0 and the maximum.
    void set_hp(double hp);
    void refillHp() { set_hp(get_hp_max()); }
    bool isAlive() const { return _hp > 0; }
    bool isHurt() const { return _hp < get_hp_max(); }
    /// What an HP bar shows, 0 to 100.
    double hpPercent() const;
    double get_exp() const { return _exp; }
    /// Every full 100 becomes a level, which refills HP.
    void set_exp(double exp);
    /// Ends all statuses and breaks.
    void clearAilments();

    // Attack.

    double get_damage() const;
    double get_hit() const;
    double get_speed() const;
    double get_crit_rate() const;
    double get_crit_dmg_rate() const;
    /// Whether attacks cannot be blocked.
    bool get_ignorearmor() const;
    /// Whether attacks pass armour and resistances.
    bool get_ignoreresist() const;
    /// The first element among the items.
    Element get_element() const;
    bool has_element(Element element) const;
    /// What `target` takes off this fighter's attacks: its armour, or its weakest resistance to their elements.
    double get_min_armor(const Battler& target) const;
    double get_poison() const { return sum(&EquipItem::poison); }
    double get_stun() const { return sum(&EquipItem::stun); }
    double get_paralyze() const { return sum(&EquipItem::paralyze); }
    double get_blind() const { return sum(&EquipItem::blind); }
    double get_fear() const { return sum(&EquipItem::fear); }
    double get_slow() const { return sum(&EquipItem::slow); }
    double get_dmg_break() const { return sum(&EquipItem::dmg_break); }
    double get_armor_break() const { return sum(&EquipItem::armor_break); }
    double get_speed_break() const { return sum(&EquipItem::speed_break); }
    double get_capture() const { return sum(&EquipItem::capture); }

    // Defence.

    double get_hp_max() const;
    double get_armor() const;
    double get_avoid() const;
    double get_shield() const;
    /// The most damage one hit can do to this fighter; no cap unless above 0.
    double get_dmglimit() const;
    double get_spike() const { return levelled(&EquipItem::spike); }
    double get_spikerate() const;
    /// `element` is one of `kElements`.
    double get_resist(Element element) const;
    double get_resistdebuff() const { return sum(&EquipItem::resistdebuff); }
    double get_counter() const;
    double get_crit_red() const;

    // Healing and rewards.

    double get_hp_drain() const { return levelled(&EquipItem::hp_drain); }
    double get_hp_defeat() const { return levelled(&EquipItem::hp_defeat); }
    double get_auto_heal() const { return levelled(&EquipItem::auto_heal); }
    double get_heal_rate() const { return poisoned ? 0 : sum(&EquipItem::heal_rate, 1); }
    double get_exp_rate() const { return sum(&EquipItem::exp_up, 1); }
    double get_gold_rate() const { return sum(&EquipItem::gold_up, 1); }
    double get_drop_rate() const { return sum(&EquipItem::drop_up, 1); }

    /// The stat sheet: one line for each value that is not neutral.
    std::string get_explain() const;

private:
    double levelFactor() const { return 0.9 + lv * 0.1; }
    double sum(ItemStat stat, double start = 0) const;
    double levelled(ItemStat stat) const { return sum(stat) * levelFactor(); }
    double baseStat(double base, ItemStat stat, double StatBonus::*bonus) const;
    double compounded(double value, ItemStat rate) const;
};

}  // namespace tovrane
