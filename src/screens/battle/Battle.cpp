/*
 * Turns the steps of a duel into one sequence of animation players. For each step, script makes a
 * short-lived Piece and visits the step's event with it; the overload for that event returns
 * players that run one after another, with those that must run at once grouped by `together`. The
 * speed multiplies durations, so a larger value plays slower. Bars and texts take their values
 * from the step itself, which lets a whole action be scripted ahead of its playing.
 */
#include "screens/battle/Battle.h"

#include <string>
#include <string_view>

#include "base/NumberText.h"
#include "core/animate/BattleTiming.h"
#include "core/animate/LeafPlayers.h"
#include "screens/battle/FighterFrames.h"

namespace tovrane {
namespace {

constexpr double kBarSeconds = 0.3;

// Shared by the poison status and by its later ticks, so that both read as the same ailment.
constexpr Color kPoisonColor{153, 255, 153};
constexpr Color kReflectionColor{255, 0, 255};

/// How a status or a break shows when it lands.
struct AilmentLook {
    Color color;
    std::string_view sound;
    // For a break, the amount is appended: "Armor -" and 5 show as "Armor -5".
    std::string_view text;
};

/// In the order of `StatusEffect`.
constexpr AilmentLook kStatusLooks[] = {
    {kPoisonColor, "limp", "毒！"},         {{153, 153, 255}, "flinging", "晕眩！"},
    {{255, 255, 153}, "beam02", "麻痹！"},  {{153, 0, 153}, "kick1", "失明！"},
    {{0, 0, 153}, "powerdown04", "迟缓！"}, {{17, 17, 17}, "devil_laughing3", "恐惧！"},
};

/// In the order of `BreakKind`; the amount follows the text.
constexpr AilmentLook kBreakLooks[] = {
    {{153, 0, 0}, "powerdown04", "Dmg -"},
    {{0, 153, 0}, "powerdown04", "Armor -"},
    {{0, 0, 153}, "powerdown04", "Speed -"},
};

PlayerPtr sound(std::string_view key) {
    return make<SoundPlayer>()->setSoundName(std::string(key));
}

// Expects the amount without a sign and puts the minus in front.
std::string loss(double amount) {
    return "-" + numberText(amount);
}

/// Gives the players of one step, to be played in turn.
class Piece {
public:
    // Keeps references to the battle and the step, so it must not outlive either.
    Piece(const Battle& battle, const DuelStep& step, double speed)
        : battle_(battle), step_(step), speed_(speed), attacker_(frame(step.attacker)), target_(frame(step.target())) {}

    // Leaves the attacker pushed forward; the dodge, block or hit that follows brings it back with
    // `back_img`.
    PlayerList operator()(DuelStep::Lunge) const { return {attacker_.push_img()}; }

    PlayerList operator()(DuelStep::Dodge) const {
        return {sound("swing1"),
                together({target_.flash(kWhite, speed_), attacker_.back_img(), target_.effect(kDodgeEffect, speed_)})};
    }

    PlayerList operator()(DuelStep::Block) const {
        return {together(
            {sound("katana_cut1"), bars(), attacker_.back_img(), target_.say("格挡！", Lettering::Word, speed_)})};
    }

    PlayerList operator()(const DuelStep::Hit& hit) const {
        const HitColor element = dmgColor(hit.element);
        const Color color{element.r, element.g, element.b};
        const auto impact =
            together({target_.say(loss(hit.damage), hit.critical ? Lettering::Critical : Lettering::Damage, speed_),
                      target_.playAtk(speed_), target_.flash(hit.critical ? kWhite : color, speed_), bars(),
                      attacker_.back_img()});
        PlayerList players{sound(step_.target() == Side::Chara ? "damage6" : "damage7"), target_.tint(color), impact};
        if (hit.critical) {
            players.insert(players.begin(), sound("destruction01"));
            // The list already holds this same group by pointer, so the shake added here plays
            // with the impact. A critical hit thus runs: its own sound, the damage sound, the
            // tint, then the impact with the shake.
            impact->addPlayer(shake());
        }
        return players;
    }

    PlayerList operator()(const DuelStep::Affliction& affliction) const {
        // The status is the index, so each value of the enum needs its row in the table, in the
        // same order.
        return ailment(kStatusLooks[static_cast<int>(affliction.status)]);
    }

    PlayerList operator()(const DuelStep::Break& broken) const {
        return ailment(kBreakLooks[static_cast<int>(broken.kind)], numberText(broken.amount));
    }

    PlayerList operator()(const DuelStep::Heal& heal) const {
        // The step names who is healed, which may be either side; the other events go by attacker
        // and target.
        FighterFrame& healed = frame(heal.healed);
        return {healed.tint(kHealColor), together({healed.healed(heal.amount, speed_), sound("powerup05"),
                                                   healed.flash(kHealColor, speed_), bars()})};
    }

    PlayerList operator()(const DuelStep::Reflection& reflection) const {
        // Here the attacker is the one who is hurt, so the loss and the colour go to its frame,
        // not to the target's.
        return selfHarm(reflection.amount, kReflectionColor, {sound("katana_cut1"), bars()});
    }

    PlayerList operator()(const DuelStep::PoisonTick& tick) const {
        // Only the sufferer's bar moves, unlike with a reflection, which updates both.
        return selfHarm(tick.amount, kPoisonColor,
                        {attacker_.effect(kPoisonEffect, speed_), sound("limp"), bar(step_.attacker)});
    }

    PlayerList operator()(DuelStep::Pause) const {
        return {make<DelayPlayer>()->setDelayTime(timing::kAfterAttackSeconds * speed_)};
    }

private:
    FighterFrame& frame(Side side) const { return side == Side::Chara ? battle_.chara : battle_.enemy; }

    // Slides the gauge's width to the health percentage that the step recorded for that side.
    PlayerPtr bar(Side side) const {
        return make<QuadOutPlayer>()->setPlayData(frame(side).gauge, kBarSeconds * speed_, QuadOutPlayer::Key::width,
                                                  step_.hpPercent(side));
    }

    PlayerPtr bars() const { return together({bar(step_.target()), bar(step_.attacker)}); }

    PlayerPtr shake() const {
        const auto jolt = [this](double seconds, double x) {
            return make<BounceInOutPlayer>()->setPlayData(target_.img, seconds * speed_, x);
        };
        // The offsets add up to nothing, 5 - 10 + 5 = 0, and the last jolt is slower than the
        // others. The whole takes 0.5 s before the speed is applied.
        return inSequence({jolt(0.1, 5), jolt(0.1, -10), jolt(0.3, 5)});
    }

    /// The target keeps its tint until it next flashes; the flash goes to the one who caused it.
    PlayerList ailment(const AilmentLook& look, const std::string& amount = {}) const {
        return {target_.tint(look.color),
                together({sound(look.sound), attacker_.flash(look.color, speed_),
                          target_.say(std::string(look.text) + amount, Lettering::Word, speed_)})};
    }

    PlayerList selfHarm(double amount, Color color, PlayerList alongside) const {
        // The caller's players, the text and the flash end up in one group and start together,
        // after the tint.
        alongside.push_back(attacker_.say(loss(amount), Lettering::Damage, speed_));
        alongside.push_back(attacker_.flash(color, speed_));
        return {attacker_.tint(color), together(std::move(alongside))};
    }

    // The declaration order matters: `frame` reads the battle, so this member must be initialised
    // before the two frames below.
    const Battle& battle_;
    const DuelStep& step_;
    double speed_;
    FighterFrame& attacker_;
    FighterFrame& target_;
};

}  // namespace

std::shared_ptr<SequenceAnimate> Battle::script(const DuelSteps& action, double speed_rate) const {
    auto sequence = inSequence({});
    // The steps keep their order, and an empty action gives an empty sequence. An event type
    // without an overload in Piece does not compile.
    for (const DuelStep& step : action) sequence->addPlayerList(std::visit(Piece(*this, step, speed_rate), step.event));
    return sequence;
}

}  // namespace tovrane
