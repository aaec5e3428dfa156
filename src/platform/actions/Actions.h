#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/actions/Ease.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Animation.h"

/// What `Node::run` runs. Durations come first and are seconds; a change starts from the value it finds.
///
///     tip.run(act::sequence({act::delay(2), act::fadeOut(1), act::removeSelf()}));
namespace tovrane::act {

Action sequence(std::vector<Action> steps);
/// Over when the longest is.
Action together(std::vector<Action> parts);
Action repeat(int times, const Action& action);
Action forever(Action action);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Adds to whatever else moves the node, so a sideways and an upward move can run at once.
Action moveBy(double seconds, Vec2 offset, Ease ease = Ease::Linear);
Action moveTo(double seconds, Vec2 position, Ease ease = Ease::Linear);
Action scaleTo(double seconds, double scale, Ease ease = Ease::Linear);
Action rotateBy(double seconds, double degrees, Ease ease = Ease::Linear);
Action fadeTo(double seconds, int opacity, Ease ease = Ease::Linear);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Each blink is hidden for its first half; the node ends visible.
Action blink(double seconds, int times);
/// For a `ProgressBar`.
Action progressTo(double seconds, double percent, Ease ease = Ease::Linear);
/// For a `Sprite`: shows each frame once and stays on the last.
Action animate(const Animation& animation);
/// The cached animation of that name, at its present pace.
Action animate(std::string_view name);
/// Calls `apply` every frame with the eased progress from 0 to 1.
Action tween(double seconds, std::function<void(double progress)> apply, Ease ease = Ease::Linear);

}  // namespace tovrane::act
