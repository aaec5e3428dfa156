/*
 * Boils the stat sheet of a hero in a given kit down to one number. Offence, speed and endurance
 * multiply each other, so their logarithms are added, and two kits can be compared by subtraction.
 * The kit alone makes the hero; the game is consulted just for whether there is a pet yet.
 */
#include "pacing/Appraisal.h"

#include <algorithm>
#include <cmath>

#include "model/fighters/CharaBattler.h"

namespace tovrane::pacing {

namespace {

double offence(const Battler& hero) {
    // Some monsters throw back a share of each blow, overkill included: a huge critical kills the hero.
    const double criticals = Battler::kBaseCritMultiplier / hero.get_crit_dmg_rate();
    const double piercing = (hero.get_ignoreresist() ? 1.5 : 1) * (hero.get_ignorearmor() ? 1.2 : 1);
    // The three chances count together up to 1, so the factor ends at 1.5. Chances of 0.3 and 0.2
    // give 1.25.
    const double hindering = 1 + 0.5 * std::min(hero.get_stun() + hero.get_paralyze() + hero.get_slow(), 1.0);
    // The floor of 1 keeps a hero without damage from reaching the logarithm as 0.
    return std::max(1.0, hero.get_damage()) * criticals * piercing * hindering * std::pow(hero.get_hit() + 1, 0.15);
}

double endurance(const Battler& hero) {
    double absorbed = 4 * hero.get_armor() + 0.7 * hero.get_shield();
    for (const Element element : kElements) absorbed += 0.4 * hero.get_resist(element);
    const double healed = 1.5 * hero.get_hp_defeat() + 3 * hero.get_hp_drain() + 5 * hero.get_auto_heal();
    const double warding = 1 + 0.6 * std::min(hero.get_resistdebuff(), 2.5) + 0.2 * std::min(hero.get_crit_red(), 1.0);
    const double hp = std::max(1.0, hero.get_hp_max());
    // Absorption and healing can at most double the HP: 1000 HP with 1500 absorbed count as 2000,
    // before warding.
    return (hp + std::clamp(absorbed + healed, 0.0, hp)) * warding;
}

double strength(const Battler& hero) {
    return std::log(offence(hero)) + std::log(hero.get_speed()) + 1.2 * std::log(endurance(hero));
}

}  // namespace

double strengthOf(const ItemList& kit) {
    return strength(CharaBattler(kit));
}

double appealOf(const GameData& game, const ItemList& kit) {
    constexpr double kForCoins = 0.15;
    constexpr double kForCapture = 0.4;

    const CharaBattler hero(kit);
    const bool mayCatchAPet = game.pets.empty() && hero.get_capture() > 0;
    // On the logarithmic scale, 0.15 is worth about 16 % more strength and 0.4 about 49 %.
    return strength(hero) + (hero.get_gold_rate() > 1 ? kForCoins : 0) + (mayCatchAPet ? kForCapture : 0);
}

ItemList wearing(ItemList kit, const ItemPtr& item) {
    // `kit` is the function's own copy of the list, so the caller's stays as it was. The items in
    // it are shared.
    std::erase_if(kit, [&](const ItemPtr& worn) { return worn->pos == item->pos; });
    kit.push_back(item);
    return kit;
}

}  // namespace tovrane::pacing
