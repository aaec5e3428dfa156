/*
 * Works out a fighter's effective combat numbers on demand from the base values, the worn items,
 * two blocks of bonuses and the marks a duel has left. Nothing is cached, so new equipment, a
 * fresh ailment or more wear counts from the next call. Most getters go through a few shared
 * helpers and then bound the result, because items may carry negative numbers.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/fighters/Battler.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

// Items add to this instead of multiplying it: one with 0.2 gives a rate of 0.21.
constexpr double kBaseCritRate = 0.01;
constexpr double kBlindnessDivisor = 5;
constexpr double kParalysisDivisor = 5;
constexpr double kSlownessDivisor = 2;
/// However strong the damage cap, this many hits can kill.
constexpr double kMostHitsUnderCap = 4;

double atLeastZero(double value) {
    return std::max(0.0, value);
}

}  // namespace

// Every pointer in equips is dereferenced, so the list must hold no null. With no items the result
// is start itself.
double Battler::sum(ItemStat stat, double start) const {
    for (const ItemPtr& item : equips) start += *item.*stat;
    return start;
}

// Flat bonuses are summed before the level factor, so the level scales them as much as the base
// value.
double Battler::baseStat(double base, ItemStat stat, double StatBonus::*bonus) const {
    return (sum(stat, base) + xiulian.*bonus + xuewei.*bonus) * levelFactor();
}

// Rates multiply item by item: 100 with two items of 0.1 gives 121, not 120.
double Battler::compounded(double value, ItemStat rate) const {
    for (const ItemPtr& item : equips) value *= 1 + *item.*rate;
    return value;
}

double Battler::get_damage() const {
    const double damage = baseStat(base_damage, &EquipItem::damage, &StatBonus::damage);
    // Wear comes off last, so neither the level nor the damage rates enlarge it.
    return atLeastZero(compounded(damage, &EquipItem::damage_rate) - breaked_dmg);
}

double Battler::get_hit() const {
    const double hit = baseStat(base_hit, &EquipItem::hit, &StatBonus::hit);
    return atLeastZero(blinded ? hit / kBlindnessDivisor : hit);
}

double Battler::get_speed() const {
    // Both ailments can apply at once: 300 becomes 60, then 30. The lower bound of 1 keeps the
    // turn meter filling whatever the wear.
    double speed = baseStat(base_speed, &EquipItem::speed, &StatBonus::speed);
    if (paralysed) speed /= kParalysisDivisor;
    if (slowed) speed /= kSlownessDivisor;
    return std::max(1.0, speed - breaked_speed);
}

double Battler::get_crit_rate() const {
    return atLeastZero(sum(&EquipItem::crit_rate, kBaseCritRate));
}

double Battler::get_crit_dmg_rate() const {
    return atLeastZero(sum(&EquipItem::crit_dmg_rate, kBaseCritMultiplier));
}

bool Battler::get_ignorearmor() const {
    return std::ranges::any_of(equips, &EquipItem::ignorearmor);
}

bool Battler::get_ignoreresist() const {
    return std::ranges::any_of(equips, &EquipItem::ignoreresist);
}

// The order of equips matters: the first item that has an element decides.
Element Battler::get_element() const {
    for (const ItemPtr& item : equips) {
        if (item->element != Element::None) return item->element;
    }
    return Element::None;
}

bool Battler::has_element(Element element) const {
    return std::ranges::find(equips, element, &EquipItem::element) != equips.end();
}

double Battler::get_min_armor(const Battler& target) const {
    // Empty until an element is found, since 0 or a negative number can be a real resistance.
    std::optional<double> weakest;
    for (Element element : kElements) {
        if (!has_element(element)) continue;
        const double resistance = target.get_resist(element);
        weakest = std::min(weakest.value_or(resistance), resistance);
    }
    return weakest ? *weakest : target.get_armor();
}

double Battler::get_hp_max() const {
    return std::floor(compounded(baseStat(_hp_max, &EquipItem::max_hp, &StatBonus::max_hp), &EquipItem::max_hp_rate));
}

double Battler::get_armor() const {
    return atLeastZero(baseStat(base_armor, &EquipItem::armor, &StatBonus::armor) - breaked_armor);
}

double Battler::get_avoid() const {
    return atLeastZero(baseStat(base_avoid, &EquipItem::avoid, &StatBonus::avoid));
}

double Battler::get_shield() const {
    return atLeastZero(levelled(&EquipItem::shield));
}

double Battler::get_dmglimit() const {
    const double limit = levelled(&EquipItem::dmglimit);
    // A limit of 0 or less passes through and means no cap. Otherwise a larger limit gives a lower
    // cap: with 1000 HP, 300 caps a hit at 700 and 900 at 250.
    if (limit <= 0) return std::floor(limit);
    const double maximum = get_hp_max();
    return std::floor(std::max(maximum / kMostHitsUnderCap, maximum - limit));
}

double Battler::get_spikerate() const {
    return atLeastZero(sum(&EquipItem::spikerate));
}

double Battler::get_resist(Element element) const {
    // The index is the element's value minus one, so an element of value 0 has no slot and at()
    // throws.
    return levelled(kResistances.at(static_cast<int>(element) - 1));
}

double Battler::get_counter() const {
    return std::clamp(sum(&EquipItem::counter), 0.0, 1.0);
}

double Battler::get_crit_red() const {
    return atLeastZero(sum(&EquipItem::crit_red));
}

bool Acupoint::exists() const {
    const auto steps = gamedata::getIndexedData(gamedata::data().acupointData, type);
    // A level equal to the number of steps still counts, so lv cannot serve directly as an index
    // into them.
    return !steps.empty() && lv >= 0 && lv <= std::ssize(steps);
}

}  // namespace tovrane
