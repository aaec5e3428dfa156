/*
 * Builds actions out of nested closures: starting an action makes a play that owns its elapsed
 * time and start values, which is why one action can run many times. Single changes go through
 * `timed`, directly or by way of `instant` and `increment`, while `sequence`, `together` and
 * `forever` drive the plays of other actions. Unused seconds are handed from play to play, so a
 * chain does not fall behind by part of a frame at each step. Plays keep references to the node
 * and the task, so both must outlive them, and the combinators test `task.ended` before running a
 * further child.
 */
#include "platform/actions/Actions.h"

#include <cmath>

#include "base/Failure.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/Stage.h"

namespace tovrane::act {
namespace {

using Leftover = std::optional<double>;

/// `begin(node)` is called when a play starts, and gives the function that applies the eased progress.
template <class Begin>
Action timed(double seconds, Ease ease, Begin begin) {
    return Action([=](Node& node, const Task&) -> Action::Play {
        return [seconds, ease, apply = begin(node), elapsed = 0.0](double passed) mutable -> Leftover {
            elapsed += passed;
            // Summed frame times can fall just short of the duration through rounding; the
            // tolerance ends the play now instead of one frame later.
            const bool over = elapsed >= seconds - kTimeTolerance;
            // The last call passes exactly 1, so the end value is reached whatever the frame times
            // were. It also keeps a play of zero seconds from dividing by zero.
            apply(over ? 1 : eased(ease, elapsed / seconds));
            // A play of 1 s that stood at 0.9 and gets 0.25 gives back 0.15. The lower bound
            // matters when the tolerance ended the play early, where the difference would be
            // negative.
            return over ? Leftover(std::clamp(elapsed - seconds, 0.0, passed)) : std::nullopt;
        };
    });
}

template <class Effect>
Action instant(Effect effect) {
    // A play of zero seconds is over on its first call, so the effect runs once and all the time
    // passed in is given back.
    return timed(0, Ease::Linear, [effect](Node& node) { return [effect, &node](double) { effect(node); }; });
}

/// Adds `amount` bit by bit through `add(node, portion)`.
template <class Amount, class Add>
Action increment(double seconds, Ease ease, Amount amount, Add add) {
    return timed(seconds, ease, [=](Node& node) {
        return [=, &node, done = 0.0](double progress) mutable {
            // Only the progress made since the last call is added. With an amount of 10 and
            // progress 0.25, 0.75 and 1, the portions are 2.5, 5 and 2.5. An ease that swings back
            // gives negative portions, and the total still comes to the amount.
            add(node, amount * (progress - std::exchange(done, progress)));
        };
    });
}

template <class T>
T& targetAs(Node& node) {
    auto* target = dynamic_cast<T*>(&node);
    require(target != nullptr, "This action cannot run on this kind of node");
    return *target;
}

// Progress is not clamped, so an ease that overshoots carries the point past `to` before it
// settles.
Vec2 lerp(Vec2 from, Vec2 to, double progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    // The steps are shared because `next` points into them: if each copy of the play held its own
    // vector, a copied iterator would still refer to the old one.
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return Action([shared](Node& node, const Task& task) -> Action::Play {
        return
            [shared, &node, &task, next = shared->begin(), play = Action::Play()](double passed) mutable -> Leftover {
                while (!task.ended) {
                    // An empty sequence ends here at once and gives back all its time.
                    if (!play && next == shared->end()) return passed;
                    // A step starts only when the one before is over, so it reads the values that
                    // step left behind.
                    if (!play) play = (next++)->start(node, task);
                    const Leftover left = play(passed);
                    if (!left) break;
                    // After `delay(2)`, a first frame of 2.25 s leaves 0.25 s, which the next step
                    // uses within the same frame.
                    passed = *left;
                    play = nullptr;
                }
                return std::nullopt;
            };
    });
}

Action together(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](Node& node, const Task& task) -> Action::Play {
        std::vector<Action::Play> plays;
        // All parts start before any of them advances, so each reads its start values from the
        // untouched node.
        for (const Action& part : parts) plays.push_back(part.start(node, task));
        return [&task, plays = std::move(plays)](double passed) mutable -> Leftover {
            double leastLeft = passed;
            for (Action::Play& play : plays) {
                if (task.ended) return std::nullopt;
                if (const Leftover left = play(passed)) {
                    // The part that ends last has the least time left over: leftovers of 0.2 and
                    // 0.05 in one frame give 0.05.
                    leastLeft = std::min(leastLeft, *left);
                    play = nullptr;
                }
            }
            // Finished plays are only emptied in the loop and removed here, since erasing during
            // the loop would disturb the iteration.
            std::erase(plays, nullptr);
            return plays.empty() ? Leftover(leastLeft) : std::nullopt;
        };
    });
}

Action repeat(int times, const Action& action) {
    // A negative count becomes an empty sequence. Each round starts afresh, so a repeated `moveBy`
    // adds up, while a repeated `moveTo` finds the node already there.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action forever(Action action) {
    return Action([action = std::move(action)](Node& node, const Task& task) -> Action::Play {
        return [action, &node, &task, play = Action::Play()](double passed) mutable -> Leftover {
            while (!task.ended) {
                // Only for a round begun in this pass does an unchanged leftover show that it took
                // no time. Without that test such a round would loop endlessly within one frame.
                const bool fresh = !play;
                if (fresh) play = action.start(node, task);
                const Leftover left = play(passed);
                if (!left) break;
                play = nullptr;
                // A round that takes no time runs once a frame.
                if (fresh && *left >= passed) break;
                // With rounds of 0.1 s, a frame of 0.25 s plays two whole rounds and 0.05 s of a
                // third.
                passed = *left;
            }
            return std::nullopt;
        };
    });
}

Action delay(double seconds) {
    return tween(seconds, [](double) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.show(); });
}

Action hide() {
    return instant([](Node& node) { node.hide(); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveBy(double seconds, Vec2 offset, Ease ease) {
    return increment(seconds, ease, offset, [](Node& node, Vec2 step) { node.moveBy(step); });
}

Action moveTo(double seconds, Vec2 position, Ease ease) {
    return timed(seconds, ease, [position](Node& node) {
        // This sets absolute positions, so it overwrites any other move running on the node.
        return [&node, from = node.position(), position](double t) { node.setPosition(lerp(from, position, t)); };
    });
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return timed(seconds, ease, [scale](Node& node) {
        return [&node, from = node.scale(), scale](double t) {
            node.setScale(std::lerp(from.x, scale, t), std::lerp(from.y, scale, t));
        };
    });
}

Action rotateBy(double seconds, double degrees, Ease ease) {
    return increment(seconds, ease, degrees, [](Node& node, double step) { node.setRotation(node.rotation() + step); });
}

Action fadeTo(double seconds, int opacity, Ease ease) {
    return timed(seconds, ease, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](double t) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, Node::kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action blink(double seconds, int times) {
    return timed(seconds, Ease::Linear, [times](Node& node) {
        // With two blinks, t = 0.1 gives 0.2 and hides, 0.3 gives 0.6 and shows, and 0.6 gives 0.2
        // and hides again. The test for 1 is needed because the fraction there is 0, which would
        // leave the node hidden.
        return [&node, times](double t) { node.setVisible(t >= 1 || std::fmod(t * times, 1) >= 0.5); };
    });
}

Action progressTo(double seconds, double percent, Ease ease) {
    return timed(seconds, ease, [percent](Node& node) {
        auto& bar = targetAs<ProgressBar>(node);
        return [&bar, from = bar.percent(), percent](double t) { bar.setPercent(std::lerp(from, percent, t)); };
    });
}

Action animate(const Animation& animation) {
    require(!animation.frames.empty(), "An animation needs frames");
    const auto frames = std::make_shared<const std::vector<Picture>>(animation.frames);
    const auto count = static_cast<double>(frames->size());
    return timed(animation.secondsPerFrame * count, Ease::Linear, [frames, count](Node& node) {
        return [&sprite = targetAs<Sprite>(node), frames, count](double t) {
            // At t = 1 the product is one past the last index, hence the limit: four frames show
            // index 2 at 0.5 and index 3 at 1.
            sprite.setPicture((*frames)[static_cast<std::size_t>(std::min(t * count, count - 1))]);
        };
    });
}

Action animate(std::string_view name) {
    // The name is looked up when the action is made, not when it runs, so a stage must already
    // exist.
    return animate(Stage::current().resources().animation(name));
}

Action tween(double seconds, std::function<void(double)> apply, Ease ease) {
    return timed(seconds, ease, [apply = std::move(apply)](Node&) { return apply; });
}

}  // namespace tovrane::act
