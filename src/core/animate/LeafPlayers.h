#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/animate/AnimatePlayer.h"
#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

namespace tovrane {

// Each leaf is made and set up in one expression: `make<DelayPlayer>()->setDelayTime(0.5)`.
// Times are seconds, already multiplied by the battle's speed.

template <class Player, class... Args>
std::shared_ptr<Player> make(Args&&... args) {
    return std::make_shared<Player>(std::forward<Args>(args)...);
}

class CallbackPlayer final : public AnimatePlayer {
public:
    explicit CallbackPlayer(std::function<void()> func = {}) : func_(std::move(func)) {}

private:
    void doPlay() override;
    std::function<void()> func_;
};

class DelayPlayer final : public AnimatePlayer {
public:
    PlayerPtr setDelayTime(double time);

private:
    void doPlay() override;
    double time_ = 0;
};

class SoundPlayer final : public AnimatePlayer {
public:
    PlayerPtr setSoundName(std::string name);

private:
    void doPlay() override;
    std::string name_;
};

/// A leaf that does one thing to one node. If the node goes first, the player never finishes.
class NodePlayer : public AnimatePlayer {
protected:
    /// The work happens when the player starts; the action it gives, if any, is then run on the node.
    using Work = std::function<std::optional<Action>(Node& target)>;

    PlayerPtr aim(Node& target, Work work);
    PlayerPtr aim(Node& target, Action action);

private:
    void doPlay() override;

    WeakNode<> target_;
    Work work_;
};

/// Changes a property at once.
class PropPlayer final : public NodePlayer {
public:
    enum class Key { alpha, barwidth, scaleXY };

    PlayerPtr setProp(Node& target, Key key, double value);
    PlayerPtr setProp(Node& target, Color color);
    PlayerPtr setProp(Node& target, Vec2 xy);
};

class CharaAnimatePlayer final : public NodePlayer {
public:
    /// `circOutY` and `circInY` move up or down, with elastic easing in and out.
    enum class Key { moveX, moveY, circOutY, circInY, fadeIn, fadeOut, barwidth };
    enum class Also { nothing, fadeIn };

    PlayerPtr setPlayData(Node& chara, double time, Key key, double value = 0, Also key1 = Also::nothing);
};

/// A fighter's picture steps forward or staggers back, at the same pace whatever the battle's speed.
class CharaActionPlayer final : public NodePlayer {
public:
    enum class Type { Lunge = 1, Recoil = 2 };

    PlayerPtr setPlayAction(Node& chara, Type actionType, double offsetY);
};

/// Fills a bar or scales a node, fast at first.
class QuadOutPlayer final : public NodePlayer {
public:
    enum class Key { width, scaleXY };

    PlayerPtr setPlayData(Node& target, double time, Key stype, double value);
};

/// A silhouette of the picture `img` flares up over the target and dies away, in 4/3 of `time`.
class ColorPlayer final : public NodePlayer {
public:
    PlayerPtr setPlayData(Node& target, std::string img, double time, Color color);
};

/// Bounces to (x, 0).
class BounceInOutPlayer final : public NodePlayer {
public:
    PlayerPtr setPlayData(Node& target, double time, double x);
};

/// Moves up by `y` and bounces there.
class BounceOutPlayer final : public NodePlayer {
public:
    PlayerPtr setPlayData(Node& target, double time, double y);
};

/// Moves up by `y` and swings there.
class QuartOutPlayer final : public NodePlayer {
public:
    PlayerPtr setPlayData(Node& target, double time, double y);
};

}  // namespace tovrane
