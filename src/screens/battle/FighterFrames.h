#pragma once

#include <string>
#include <string_view>

#include "core/LayoutNode.h"
#include "core/animate/AnimatePlayer.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressBar.h"

namespace tovrane {

/// A cached animation that plays once over a fighter.
struct FighterEffect {
    std::string_view animation;
    double secondsPerFrame = 0;  ///< At normal speed.
};

inline constexpr FighterEffect kDodgeEffect{"skillShanbiAnim", 0.05};
inline constexpr FighterEffect kHealEffect{"skillHealAnim", 1.0 / 12};
inline constexpr FighterEffect kPoisonEffect{"skillPoisonAnim", 0.0625};
inline constexpr FighterEffect kLevelUpEffect{"userLevelUpAnim", 0.04};

inline constexpr Color kHealColor{0, 255, 0};

/// How the floating text over a fighter is lettered.
enum class Lettering { Damage, Critical, Heal, Word };

/// A fighter on the screen: its picture, its HP bar and a floating text.
/// The functions that give a player make one piece of a script; `speed` is the factor on its durations.
class FighterFrame : public LayoutNode {
public:
    Sprite& img;
    Label& lblDmg;
    ProgressBar& gauge;

    /// Also clears any tint.
    void setImage(std::string_view imgPath);

    /// The lunge before an attack and the recoil after it.
    PlayerPtr push_img() const;
    PlayerPtr back_img() const;
    /// The opponent's slash, drawn on this fighter.
    PlayerPtr playAtk(double speed);

    PlayerPtr tint(Color color) const;
    PlayerPtr flash(Color color, double speed) const;
    PlayerPtr effect(FighterEffect effect, double speed);
    /// Replaces the floating text, which then fades without holding up the script.
    PlayerPtr say(std::string text, Lettering lettering, double speed);
    /// The sparkle and the amount of a heal.
    PlayerPtr healed(double amount, double speed);

protected:
    /// `forward` is the lunge's offset: towards the opponent.
    FighterFrame(std::string_view layoutPath, double forward, FighterEffect slash);

    static void floatText(Label& label, std::string text, double scale, double speed);

private:
    double forward_;
    FighterEffect slash_;
};

/// The hero, at the bottom.
class CharaFrame : public FighterFrame {
public:
    CharaFrame();

    ProgressBar& exp_gauge;

    /// Full HP, no experience, level 1.
    void reset(std::string_view imgPath, std::string playerName);
    void setLevel(int level) { setText("lbl_lbl", std::to_string(level)); }
};

/// The monster or the ladder opponent, at the top.
class EnemyFrame : public FighterFrame {
public:
    EnemyFrame();

    /// An empty caption shows no plate.
    void setOpponent(std::string_view imgPath, const std::string& caption);
    PlayerPtr announceCapture(double speed);
};

}  // namespace tovrane
