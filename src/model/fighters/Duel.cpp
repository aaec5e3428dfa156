/*
 * Settles a duel one action at a time. The turn meters choose an attacker, a short-lived Strike
 * carries out the attack on the two fighters in place, and a counter-attack is a second Strike
 * with the sides swapped that appends to the same list. Each change of state is made before its
 * step is recorded, since a step keeps a snapshot of both HP shares. The order of the random draws
 * is part of the behaviour: moving a roll changes every later result of a seeded run.
 */
#include "model/fighters/Duel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Draws.h"
#include "model/Rounding.h"

namespace tovrane {
namespace {

using Step = DuelStep;
using Getter = double (Battler::*)() const;

// Ties a status to the getter for its chance and the flag it sets, so one routine serves them all.
struct StatusRule {
    StatusEffect status;
    Getter chance;
    bool Battler::*flag;
};

// Rolled in this order on each landed hit, so reordering the rows changes which draw decides which
// status.
constexpr StatusRule kStatusRules[] = {
    {StatusEffect::Poison, &Battler::get_poison, &Battler::poisoned},
    {StatusEffect::Stun, &Battler::get_stun, &Battler::stuned},
    {StatusEffect::Paralysis, &Battler::get_paralyze, &Battler::paralysed},
    {StatusEffect::Blindness, &Battler::get_blind, &Battler::blinded},
    {StatusEffect::Slowness, &Battler::get_slow, &Battler::slowed},
    {StatusEffect::Fear, &Battler::get_fear, &Battler::feared},
};

// Here the getter gives an amount, not a chance: wear needs no roll.
struct BreakRule {
    BreakKind kind;
    Getter amount;
    double Battler::*total;
};

constexpr BreakRule kBreakRules[] = {
    {BreakKind::Damage, &Battler::get_dmg_break, &Battler::breaked_dmg},
    {BreakKind::Armor, &Battler::get_armor_break, &Battler::breaked_armor},
    {BreakKind::Speed, &Battler::get_speed_break, &Battler::breaked_speed},
};

/// Poison takes the maximum HP in this many ticks.
constexpr double kPoisonTicks = 20;
/// A monster can be captured below this share of its maximum HP.
constexpr double kCaptureShare = 0.25;

/// One fighter's attack on the other. A roll is drawn whenever its step is reached, even when it cannot succeed.
class Strike {
public:
    Strike(Duel& duel, Side side, RandomSource& random, DuelSteps& steps)
        : duel_(duel),
          side_(side),
          attacker_(duel.fighter(side)),
          target_(duel.fighter(opposite(side))),
          random_(random),
          steps_(steps) {}

    void resolve(bool isCounter) {
        record(Step::Lunge{});
        // Stun is used up by the action it costs. Returning here also skips regeneration, poison,
        // the counter and the filling of the dodge meter, and leaves paralysis in place.
        if (std::exchange(attacker_.stuned, false)) return;
        attacker_.paralysed = false;
        if (!dodged()) swing();
        regenerate(side_);
        regenerate(opposite(side_));
        sufferPoison();
        // The isCounter test keeps counters from answering each other without end. A finished duel
        // draws no roll here.
        if (!isCounter && !duel_.get_finished() && roll(random_, target_.get_counter())) {
            Strike(duel_, opposite(side_), random_, steps_).resolve(true);
        }
        // Filled after the counter, which therefore meets the meter as it stood before this
        // action.
        attacker_.avoid_sum += attacker_.get_avoid();
        record(Step::Pause{});
    }

private:
    bool dodged() {
        // Against a hit of 0 any meter dodges; an empty meter is tested first, as 0 / 0 has no answer.
        const bool canDodge = !target_.feared && target_.avoid_sum > 0;
        // A meter of 30 against a hit of 120 dodges with a chance of 0.25.
        if (!roll(random_, canDodge ? target_.avoid_sum / attacker_.get_hit() : 0)) return false;
        target_.avoid_sum = 0;
        record(Step::Dodge{});
        return true;
    }

    void swing() {
        double damage = attacker_.get_damage();
        // Ignoring resistance skips the armor as well, because get_min_armor falls back to it.
        if (!attacker_.get_ignoreresist()) damage -= attacker_.get_min_armor(target_);
        // Damage of 40 against a resistance of 60 still comes out as 1.
        damage = std::max(1.0, std::ceil(drawSpread(random_) * damage));
        const bool critical = roll(random_, attacker_.get_crit_rate() - target_.get_crit_red());
        if (critical) damage *= attacker_.get_crit_dmg_rate();
        // The shield stops a hit whole or not at all: a draw of 0.5 against 200 stops anything
        // below 100. Testing after the critical helps criticals through.
        if (!attacker_.get_ignorearmor() && damage < random_.real() * target_.get_shield()) damage = 0;
        if (const double cap = target_.get_dmglimit(); cap > 0) damage = std::min(damage, cap);
        damage = std::floor(damage);
        damage > 0 ? land(damage, critical) : record(Step::Block{});
    }

    void land(double damage, bool critical) {
        if (side_ == Side::Chara) duel_.perdamage += damage;
        const double hp = target_.get_hp();
        // HP is read before the hit. At 20 of 100 HP a hit of 25 rolls for capture; at 30 HP none
        // does.
        if (hp < damage && hp < target_.get_hp_max() * kCaptureShare && roll(random_, attacker_.get_capture())) {
            target_.captured = true;
        }
        target_.set_hp(hp - damage);
        record(Step::Hit{damage, critical, attacker_.get_element()});
        for (const StatusRule& rule : kStatusRules) afflict(rule);
        for (const BreakRule& rule : kBreakRules) wearDown(rule);
        // Drain comes before the reflections, so the healed HP can help the attacker survive them.
        heal(side_, attacker_.get_hp_drain());
        // A target that has just died still reflects.
        if (const double spike = target_.get_spike(); spike > 0) reflect(spike);
        if (const double share = target_.get_spikerate(); share > 0) reflect(damage * share);
    }

    void afflict(const StatusRule& rule) {
        const double chance = (attacker_.*rule.chance)() - target_.get_resistdebuff();
        // The roll comes first, so a status already present or a dead target does not change the
        // number of draws.
        if (!roll(random_, chance) || target_.*rule.flag || !target_.isAlive()) return;
        target_.*rule.flag = true;
        // Paralysis also throws away the progress made towards the next turn.
        if (rule.status == StatusEffect::Paralysis) target_.speed_sum = 0;
        record(Step::Affliction{rule.status});
    }

    void wearDown(const BreakRule& rule) {
        const double amount = (attacker_.*rule.amount)();
        if (amount <= 0 || !target_.isAlive()) return;
        target_.*rule.total += amount;
        record(Step::Break{rule.kind, amount});
    }

    void heal(Side side, double strength) {
        Battler& fighter = duel_.fighter(side);
        if (strength <= 0 || !fighter.isHurt()) return;
        const double amount = nearest(strength * fighter.get_heal_rate());
        fighter.set_hp(fighter.get_hp() + amount);
        record(Step::Heal{side, amount});
    }

    void regenerate(Side side) {
        // Only the living regenerate; otherwise healing could bring back a fighter who fell in
        // this action.
        if (const Battler& fighter = duel_.fighter(side); fighter.isAlive()) heal(side, fighter.get_auto_heal());
    }

    void reflect(double damage) { hurtAttacker<Step::Reflection>(std::floor(damage)); }

    void sufferPoison() {
        if (attacker_.poisoned) hurtAttacker<Step::PoisonTick>(nearest(attacker_.get_hp_max() / kPoisonTicks));
    }

    template <class Cause>
    void hurtAttacker(double amount) {
        // A dead attacker takes no further harm, so a reflection that kills leaves no poison step
        // behind it.
        if (!attacker_.isAlive()) return;
        attacker_.set_hp(attacker_.get_hp() - amount);
        record(Cause{amount});
    }

    void record(const Step::Event& event) {
        steps_.push_back({event, side_, duel_.chara.hpPercent(), duel_.enemy->hpPercent()});
    }

    Duel& duel_;
    Side side_;
    // Bound to the fighters at construction, so the duel's enemy must not be replaced while a
    // Strike exists.
    Battler& attacker_;
    Battler& target_;
    RandomSource& random_;
    DuelSteps& steps_;
};

}  // namespace

DuelSteps Duel::proc(RandomSource& random) {
    DuelSteps steps;
    Strike(*this, get_next_battler(), random, steps).resolve(false);
    return steps;
}

Side Duel::get_next_battler() {
    chara.speed_sum += chara.get_speed();
    enemy->speed_sum += enemy->get_speed();
    // The loser keeps its meter. At speeds 100 and 60 the hero acts first, then the enemy leads by
    // 120 to 100.
    const Side actor = chara.speed_sum >= enemy->speed_sum ? Side::Chara : Side::Enemy;
    fighter(actor).speed_sum = 0;
    return actor;
}

Battler& Duel::fighter(Side side) {
    if (side == Side::Chara) return chara;
    return *enemy;
}

}  // namespace tovrane
