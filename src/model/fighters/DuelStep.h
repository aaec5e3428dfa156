#pragma once

#include <variant>
#include <vector>

#include "model/items/Element.h"

namespace tovrane {

enum class Side { Chara, Enemy };

constexpr Side opposite(Side side) {
    return side == Side::Chara ? Side::Enemy : Side::Chara;
}

enum class StatusEffect { Poison, Stun, Paralysis, Blindness, Slowness, Fear };
enum class BreakKind { Damage, Armor, Speed };

/// One thing that happened in an action, with all that is needed to show it after the fighters have moved on.
struct DuelStep {
    /// Opens every attack; it stands alone when the attacker was stunned.
    struct Lunge {};
    struct Dodge {};
    struct Block {};
    struct Hit {
        double damage;
        bool critical;
        Element element;
    };
    /// A status lands on the target.
    struct Affliction {
        StatusEffect status;
    };
    /// The target loses some of a stat.
    struct Break {
        BreakKind kind;
        double amount;
    };
    /// Life drain or regeneration. The amount is 0 for a poisoned fighter, and is not cut to the HP that was missing.
    struct Heal {
        Side healed;
        double amount;
    };
    /// The attacker is hurt by its own hit.
    struct Reflection {
        double amount;
    };
    /// The attacker suffers from poison.
    struct PoisonTick {
        double amount;
    };
    /// Closes every attack that was not lost to a stun.
    struct Pause {};

    using Event = std::variant<Lunge, Dodge, Block, Hit, Affliction, Break, Heal, Reflection, PoisonTick, Pause>;

    Event event;
    Side attacker;                          ///< The sides change places for the steps of a counter-attack.
    double charaHpPercent, enemyHpPercent;  ///< Right after this step.

    Side target() const { return opposite(attacker); }
    double hpPercent(Side side) const { return side == Side::Chara ? charaHpPercent : enemyHpPercent; }
};

using DuelSteps = std::vector<DuelStep>;

}  // namespace tovrane
