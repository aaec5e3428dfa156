/*
 * Makes the pieces from which battle scripts are put together. The methods that return a
 * `PlayerPtr` show nothing themselves: the caller places the piece in a script, and it acts when
 * its turn comes. Pieces that look up nodes or change the label do so at that moment, inside
 * `whileAlive`, so they do nothing once the frame is gone. Hero and enemy share all this and
 * differ in layout, direction, slash and idle movement.
 */
#include "screens/battle/FighterFrames.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/NumberText.h"
#include "core/animate/BattleTiming.h"
#include "core/animate/LeafPlayers.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

constexpr double kLungeReach = 5;
constexpr double kTextSeconds = 2;
constexpr double kPopSeconds = 0.25;
constexpr double kPopFrom = 0.5;
constexpr double kTextRise = 70;

struct LetteringStyle {
    Color fill;
    Color outline;
    double scale;
};

/// In the order of `Lettering`.
constexpr LetteringStyle kLetterings[] = {
    {{255, 246, 228}, {168, 30, 18}, 1},
    {{255, 222, 84}, {168, 30, 18}, 1.5},
    {{168, 255, 190}, {8, 74, 44}, 1},
    {{222, 236, 255}, {38, 28, 92}, 0.9},
};
constexpr double kOutlineWidth = 3;

/// There and back again, for ever.
Action sway(double seconds, std::function<void(double offset)> apply) {
    // As `t` goes from 0 to 1 the sine runs 0, 1, 0, -1, 0. It ends where it began, so the repeats
    // join without a jump.
    constexpr double kTurn = 2 * std::numbers::pi;
    return act::forever(act::tween(seconds, [apply = std::move(apply)](double t) { apply(std::sin(t * kTurn)); }));
}

}  // namespace

FighterFrame::FighterFrame(std::string_view layoutPath, double forward, FighterEffect slash)
    : LayoutNode(layoutPath),
      img(find<Sprite>("img")),
      lblDmg(find<Label>("lbl_dmg")),
      gauge(find<ProgressBar>("gauge")),
      forward_(forward),
      slash_(slash) {}

void FighterFrame::setImage(std::string_view imgPath) {
    img.setPicture(imgPath);
    // Clears any colour that `tint` or a flash has left on the picture.
    img.setColor(kWhite);
}

PlayerPtr FighterFrame::push_img() const {
    return make<CharaActionPlayer>()->setPlayAction(img, CharaActionPlayer::Type::Lunge, forward_);
}

PlayerPtr FighterFrame::back_img() const {
    // The sign is turned round: the hero lunges by 5 and recoils by -5, the enemy the opposite.
    return make<CharaActionPlayer>()->setPlayAction(img, CharaActionPlayer::Type::Recoil, -forward_);
}

PlayerPtr FighterFrame::playAtk(double speed) {
    return effect(slash_, speed);
}

PlayerPtr FighterFrame::tint(Color color) const {
    return make<PropPlayer>()->setProp(img, color);
}

PlayerPtr FighterFrame::flash(Color color, double speed) const {
    return make<ColorPlayer>()->setPlayData(img, img.pictureName(), timing::kFlashSeconds * speed, color);
}

PlayerPtr FighterFrame::effect(FighterEffect effect, double speed) {
    return make<CallbackPlayer>(whileAlive([this, effect, speed] {
        Animation& animation = Stage::current().resources().animation(effect.animation);
        // The animation is a shared resource and keeps what is written here. The time is worked
        // out from the effect's own constant, so repeated use does not compound the factor: 1/12
        // second at a speed of 0.5 is 1/24 each time.
        animation.secondsPerFrame = effect.secondsPerFrame * speed;
        // Each effect has its own sprite, which removes itself at the end, so several can overlap.
        Sprite& sprite = find("effects").add<Sprite>();
        sprite.setPicture(animation.frames.front());
        sprite.run(act::sequence({act::animate(animation), act::removeSelf()}));
    }));
}

PlayerPtr FighterFrame::say(std::string text, Lettering lettering, double speed) {
    return make<CallbackPlayer>(whileAlive([this, text = std::move(text), lettering, speed] {
        // The enum value is the index, so the table needs a row for every `Lettering`.
        const LetteringStyle& style = kLetterings[static_cast<int>(lettering)];
        lblDmg.setColor(style.fill);
        lblDmg.setOutline(style.outline, kOutlineWidth);
        floatText(lblDmg, text, style.scale, speed);
    }));
}

PlayerPtr FighterFrame::healed(double amount, double speed) {
    return together({say("+" + numberText(amount), Lettering::Heal, speed), effect(kHealEffect, speed)});
}

void FighterFrame::floatText(Label& label, std::string text, double scale, double speed) {
    // One label serves text after text. A new one cuts off the text still floating, and since the
    // last run left the label raised and faded, height, opacity and scale are all set again.
    label.stopActions();
    label.setText(std::move(text));
    label.setOpacity(kOpaque);
    label.setY(0);
    label.setScale(scale * kPopFrom);
    // The three actions run together. With a scale of 1.5 the text pops from 0.75 to 1.5 in a
    // quarter of a second, while the rise of 70 and the fade take two seconds, all multiplied by
    // `speed`.
    label.run(act::scaleTo(kPopSeconds * speed, scale, Ease::BackOut));
    label.run(act::moveBy(kTextSeconds * speed, {0, kTextRise}, Ease::ExponentialOut));
    label.run(act::fadeOut(kTextSeconds * speed));
}

CharaFrame::CharaFrame()
    : FighterFrame("ccs/CharaNode.csb", kLungeReach, {"enemyAtkAnim", 1.0 / 12}),
      exp_gauge(find<ProgressBar>("exp_gauge")) {
    constexpr double kBreathSeconds = 3;
    constexpr double kBreathDepth = 0.008;
    Node& stance = find("stance");
    // The height swings between 0.992 and 1.008 of normal while the width stays put. It is applied
    // to `stance`, not to `img`, which the lunge and recoil move.
    stance.run(sway(kBreathSeconds, [&stance](double offset) { stance.setScale(1, 1 + offset * kBreathDepth); }));
}

void CharaFrame::reset(std::string_view imgPath, std::string playerName) {
    setImage(imgPath);
    setText("lbl_name", std::move(playerName));
    setLevel(1);
    gauge.setPercent(100);
    exp_gauge.setPercent(0);
}

EnemyFrame::EnemyFrame() : FighterFrame("ccs/EnemyNode.csb", -kLungeReach, {"charaAtkAnim", 1.0 / 22}) {
    constexpr double kHoverSeconds = 3.6;
    constexpr double kHoverHeight = 5;
    Node& stance = find("stance");
    // Drifts up to 5 above and below the resting height, once in 3.6 seconds, whatever the battle
    // speed.
    stance.run(sway(kHoverSeconds, [&stance](double offset) { stance.setY(offset * kHoverHeight); }));
}

void EnemyFrame::setOpponent(std::string_view imgPath, const std::string& caption) {
    setImage(imgPath);
    setText("lbl_caption", caption);
    // An empty caption hides its plate too, so no blank plate is left.
    find("plate").setVisible(!caption.empty());
}

PlayerPtr EnemyFrame::announceCapture(double speed) {
    // Uses a label of its own, so it does not cut off a text in `lblDmg`.
    return make<CallbackPlayer>(
        whileAlive([this, speed] { floatText(find<Label>("lbl_capture"), "捕获成功！", 1, speed); }));
}

}  // namespace tovrane
