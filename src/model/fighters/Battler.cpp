/*
 * Sets up a fighter's stored stats and keeps HP, death and level consistent with them. Each set-up
 * step stores its values first and refills HP last, because the refill reads the maximum through
 * get_hp_max at that moment.
 */
#include "model/fighters/Battler.h"

#include <algorithm>

#include "base/Failure.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

constexpr double kExpPerLevel = 100;

/// By acupoint type, from 1.
constexpr double StatBonus::*kAcupointStats[kAcupointCount] = {
    &StatBonus::max_hp, &StatBonus::damage, &StatBonus::hit, &StatBonus::avoid, &StatBonus::speed, &StatBonus::armor};

StatBonus bonusOf(const StatColumns& row) {
    return {row.max_hp, row.damage, row.hit, row.avoid, row.speed, row.armor};
}

}  // namespace

void Battler::initBase(const TempData& tables, int charId) {
    const HeroRow& hero = tables.getHeroByCharId(charId);
    base_damage = hero.damage;
    base_hit = hero.hit;
    base_speed = hero.speed;
    base_max_hp = _hp_max = hero.max_hp;
    base_armor = hero.armor;
    base_avoid = hero.avoid;
    refillHp();
}

void Battler::setXiulianLv(const TempData& tables, int level) {
    xiulian = level == 0 ? StatBonus{} : bonusOf(tables.getXiuLianPropById(level));
    xiulianLv = level;
    refillHp();
}

void Battler::setXueWei(std::span<const Acupoint> acupoints) {
    StatBonus bonus;
    for (const Acupoint& acupoint : acupoints) {
        if (acupoint.lv <= 0 || acupoint.type < 1 || acupoint.type > kAcupointCount) continue;
        const auto steps = gamedata::getIndexedData(gamedata::data().acupointData, acupoint.type);
        require(acupoint.lv <= std::ssize(steps), "an acupoint is beyond its last step");
        // A step's row holds the whole bonus so far, not the step's share.
        const auto stat = kAcupointStats[acupoint.type - 1];
        // Takes one stat from the row: type 2 at lv 3 copies the damage of the row at index 2. It
        // is assigned, not added, so of two entries with the same type the later one counts.
        bonus.*stat = bonusOf(*steps[acupoint.lv - 1]).*stat;
    }
    xuewei = bonus;
    refillHp();
}

void Battler::set_hp(double hp) {
    _hp = std::max(0.0, std::min(hp, get_hp_max()));
    // Follows HP both ways: raising it above 0 also clears is_dead.
    is_dead = !isAlive();
}

double Battler::hpPercent() const {
    const double maximum = get_hp_max();
    if (!isAlive()) return 0;
    // HP can exceed a maximum that has dropped since it was set, so the result is capped at 100.
    return _hp < maximum ? _hp / maximum * 100 : 100;
}

void Battler::set_exp(double exp) {
    _exp = exp;
    // One large gain can pass several levels: 500 at level 1 leaves (500 - 100) * 1 / 4 = 100 at
    // level 2, which is a full level again and ends at level 3 with 0.
    while (_exp >= kExpPerLevel) {
        const double before = lv;
        const double after = ++lv;
        ++lvup;
        refillHp();
        // A kill's worth falls with the square of the level, and so does what is carried over.
        _exp = (_exp - kExpPerLevel) * (before * before) / (after * after);
    }
}

void Battler::clearAilments() {
    poisoned = stuned = paralysed = blinded = feared = slowed = false;
    breaked_dmg = breaked_armor = breaked_speed = 0;
}

}  // namespace tovrane
