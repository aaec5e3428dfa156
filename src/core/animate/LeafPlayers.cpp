/*
 * Supplies the single steps of a battle script: a callback, a wait, a sound, or a change to one
 * node. The setters only store what to do and return the player itself, so a script can be built
 * in one expression; the work starts when an owner calls `play`. Steps on a node go through `aim`
 * and `NodePlayer::doPlay`, which either finishes at once or waits for an action to end. Timed
 * steps finish through `finisher`, called by the scheduler or at the end of the action.
 */
#include "core/animate/LeafPlayers.h"

#include <utility>

#include "base/Failure.h"
#include "core/Globals.h"
#include "core/animate/BattleTiming.h"
#include "platform/actions/Actions.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/Scheduler.h"

namespace tovrane {

namespace {

/// Fighters stand in a faint aura, which is no part of their silhouette.
constexpr double kSolidAlpha = 0.7;

// Moves are relative to where the node stands when the action runs, while `barwidth` runs to
// `value` itself. The two fades ignore `value`.
Action actionFor(CharaAnimatePlayer::Key key, double time, double value) {
    using enum CharaAnimatePlayer::Key;
    switch (key) {
        case moveX: return act::moveBy(time, {value, 0});
        case moveY: return act::moveBy(time, {0, value});
        case circOutY: return act::moveBy(time, {0, value}, Ease::ElasticIn);
        case circInY: return act::moveBy(time, {0, value}, Ease::ElasticOut);
        case fadeIn: return act::fadeIn(time);
        case fadeOut: return act::fadeOut(time);
        case barwidth: return act::progressTo(time, value);
    }
    throw Failure("an animation without a key");
}

/// A transparent layer of `color` in the shape of the picture, at the origin of the target's parent.
ClippingNode& addSilhouette(Node& target, const std::string& img, Color color) {
    const auto shape = std::make_shared<Sprite>(img);
    shape->setKeepsAspect(true);
    shape->setSize(target.size());
    // The target must have a parent here, which the caller checks first.
    auto& silhouette = target.parent()->add<ClippingNode>(shape, kSolidAlpha);
    silhouette.add<ColorLayer>(Color{color.r, color.g, color.b}, target.size()).setAnchor(kAnchorCenter);
    // Starts invisible, as the flash begins by fading it in.
    silhouette.setOpacity(0);
    return silhouette;
}

}  // namespace

void CallbackPlayer::doPlay() {
    if (func_) func_();
    finish();
}

// `shared_from_this` needs a player that a shared pointer already holds, and throws otherwise; the
// same goes for the other setters.
PlayerPtr DelayPlayer::setDelayTime(double time) {
    time_ = time;
    return shared_from_this();
}

void DelayPlayer::doPlay() {
    mSchedule->afterDetached(time_, finisher());
}

PlayerPtr SoundPlayer::setSoundName(std::string name) {
    name_ = std::move(name);
    return shared_from_this();
}

// Finishes as soon as the sound is started, so a sequence does not wait for it to end.
void SoundPlayer::doPlay() {
    playEffect(name_);
    finish();
}

// The node is held weakly, so a script does not keep a removed picture alive. `work` runs when the
// player is played, and so sees the node as it is then.
PlayerPtr NodePlayer::aim(Node& target, Work work) {
    target_ = target.weakSelf();
    work_ = std::move(work);
    return shared_from_this();
}

PlayerPtr NodePlayer::aim(Node& target, Action action) {
    return aim(target, Work([action = std::move(action)](Node&) { return action; }));
}

void NodePlayer::doPlay() {
    require(work_ != nullptr, "an animation player without a target");
    const auto target = target_.lock();
    if (!target) return;
    const std::optional<Action> action = work_(*target);
    // No action means that the work was done on the spot, as with `PropPlayer`.
    if (!action) return finish();
    // The finisher comes last in the sequence, so the player counts as playing until the action
    // has run its full time.
    target->run(act::sequence({*action, act::call(finisher())}));
}

PlayerPtr PropPlayer::setProp(Node& target, Key key, double value) {
    return aim(target, Work([key, value](Node& node) {
                   switch (key) {
                       case Key::alpha: node.setOpacity(static_cast<int>(value)); break;
                       // A node that is not a progress bar makes this cast throw.
                       case Key::barwidth: dynamic_cast<ProgressBar&>(node).setPercent(value); break;
                       case Key::scaleXY: node.setScale(value); break;
                   }
                   return std::nullopt;
               }));
}

PlayerPtr PropPlayer::setProp(Node& target, Color color) {
    return aim(target, Work([color](Node& node) {
                   node.setColor(color);
                   return std::nullopt;
               }));
}

PlayerPtr PropPlayer::setProp(Node& target, Vec2 xy) {
    return aim(target, Work([xy](Node& node) {
                   node.setPosition(xy);
                   return std::nullopt;
               }));
}

PlayerPtr CharaAnimatePlayer::setPlayData(Node& chara, double time, Key key, double value, Also key1) {
    const Action action = actionFor(key, time, value);
    // The extra fade shares the move's duration, so it does not lengthen the step.
    return aim(chara, key1 == Also::fadeIn ? act::together({action, act::fadeIn(time)}) : action);
}

PlayerPtr CharaActionPlayer::setPlayAction(Node& chara, Type actionType, double offsetY) {
    if (actionType == Type::Recoil)
        return aim(chara, act::moveTo(timing::kRecoilSeconds, {0, offsetY}, Ease::ExponentialOut));
    return aim(chara, Work([offsetY](Node& picture) {
                   // The reset happens when the lunge starts, not when the script is built, so a
                   // picture still displaced by an earlier blow strikes from 0 again. With an
                   // `offsetY` of 40 it goes from 0 to 40 in 0.1 seconds.
                   picture.setY(0);
                   return act::moveTo(timing::kLungeSeconds, {0, offsetY}, Ease::ExponentialIn);
               }));
}

PlayerPtr QuadOutPlayer::setPlayData(Node& target, double time, Key stype, double value) {
    return aim(target, (stype == Key::width ? act::progressTo : act::scaleTo)(time, value, Ease::ExponentialOut));
}

PlayerPtr ColorPlayer::setPlayData(Node& target, std::string img, double time, Color color) {
    return aim(target, Work([img = std::move(img), time, color](Node& picture) {
                   // Clears any tint left on the picture before the flash.
                   picture.setColor(kWhite);
                   // A picture removed in this frame lives on to its end without a parent to hold the silhouette.
                   if (picture.parent())
                       addSilhouette(picture, img, color)
                           .run(act::sequence({act::fadeIn(time / 3), act::fadeOut(time), act::removeSelf()}));
                   // The silhouette fades by itself, and this delay on the picture makes the
                   // player last just as long. A `time` of 0.5 gives about 0.17 seconds in and 0.5
                   // out, 0.67 in all.
                   return act::delay(timing::flashLength(time));
               }));
}

// Moves to a fixed place, `x` across and 0 up, wherever the target starts.
PlayerPtr BounceInOutPlayer::setPlayData(Node& target, double time, double x) {
    return aim(target, act::moveTo(time, {x, 0}, Ease::BounceInOut));
}

// Moves by `y` from the current place, so the target has to start that far from where it should
// land; `QuartOutPlayer` works the same way.
PlayerPtr BounceOutPlayer::setPlayData(Node& target, double time, double y) {
    return aim(target, act::moveBy(time, {0, y}, Ease::BounceOut));
}

PlayerPtr QuartOutPlayer::setPlayData(Node& target, double time, double y) {
    return aim(target, act::moveBy(time, {0, y}, Ease::ElasticOut));
}

}  // namespace tovrane
