/*
 * Holds small helpers shared by the screens: touch wiring for buttons, text for amounts and
 * durations, and changes to a node's place or look. They keep no state of their own between calls,
 * apart from what a button's handler captures.
 */
#include "core/utility.h"

#include <memory>
#include <utility>

#include <fmt/core.h>

#include "base/BuildConfig.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "core/Globals.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"

namespace tovrane {

namespace utility {
namespace {

constexpr double kLongPressSeconds = 0.5;

}  // namespace

// One timer handle is shared by all phases of the touch: the press starts it, and a release or a
// cancel stops it. A release before half a second therefore never runs `longFunc`. `func` is
// called unchecked, so it must not be empty.
void setButtonClickEvent(Node& button, std::function<void()> func, ClickOptions options) {
    // The long-press timer is the widget's own, so it cannot outlive it.
    const auto longPress = std::make_shared<TaskHandle>();
    button.onTouch([func = std::move(func), options = std::move(options), longPress](const Touch& touch) {
        switch (touch.phase) {
            case TouchPhase::Began:
                // Without `isScale` the press does nothing at all, so no timer is started either.
                if (!options.isScale) return;
                playEffect("button");
                touch.target.setScale(options.selectedScale);
                if (options.longFunc) *longPress = touch.target.after(kLongPressSeconds, options.longFunc);
                return;
            case TouchPhase::Moved: return;
            case TouchPhase::Ended:
                longPress->cancel();
                if (options.isScale) touch.target.setScale(options.normalScale);
                return func();
            case TouchPhase::Cancelled:
                longPress->cancel();
                touch.target.setScale(options.normalScale);
                if (options.cancelFunc) options.cancelFunc();
                return;
        }
    });
}

// Commas go in from the right, so the places still to come keep their index: "1234567" becomes
// "1234,567", then "1,234,567".
std::string totalNum(double number) {
    // Written as a negation so that NaN, like negative amounts, goes to `numberText` and never
    // reaches the grouping.
    if (!(number >= 1000)) return numberText(number);
    std::string digits = fmt::format("{:.0f}", number);
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// Hours are not wrapped into days: 360000 gives "100:00:00".
std::string format_time(std::int64_t ts) {
    return fmt::format("{:02}:{:02}:{:02}", ts / 3600, ts % 3600 / 60, ts % 60);
}

double adjustCoordUpDown(Node& object, Direction direct) {
    const double shift = (CONFIG_SCREEN_HEIGHT - screenSize().height) / 2;
    // A screen as tall as the design, or taller, leaves the node where it is.
    if (shift <= 0) return 0;
    object.moveBy({0, direct == Direction::Up ? shift : -shift});
    return shift;
}

void changeToGray(Sprite& node) {
    node.setShader(Stage::current().resources().shaderFromFiles("shaders/default.vsh", "shaders/gray.fsh"));
}

// The animation must be cached already and have at least one frame, as its first frame becomes the
// picture before the loop starts.
Sprite& addLoopingEffect(Node& host, std::string_view animation) {
    Sprite& effect = host.add<Sprite>();
    effect.setPicture(Stage::current().resources().animation(animation).frames.front());
    effect.setPosition(host.size().center());
    effect.run(act::forever(act::animate(animation)));
    return effect;
}

}  // namespace utility

// The type is only logged; every kind of video fires the same event.
void onRewardAdViewComplete(std::string_view type) {
    logging::info("a rewarded video was watched: {}", type);
    fire(GameEvent::EVENT_REWARD_AD_GOLD);
}

}  // namespace tovrane
