#pragma once

#include <memory>
#include <vector>

namespace tovrane {

enum class AnimatePlayerState { Wait, Playing, Finish };

class AnimatePlayer;
using PlayerPtr = std::shared_ptr<AnimatePlayer>;
using PlayerList = std::vector<PlayerPtr>;

/// One element of a battle's animation script. It plays once. Players measure no time: node actions and timers do,
/// and owners only start their children and notice that they have finished.
class AnimatePlayer : public std::enable_shared_from_this<AnimatePlayer> {
public:
    virtual ~AnimatePlayer() = default;

    AnimatePlayerState getState() const { return state_; }
    bool waiting() const { return state_ == AnimatePlayerState::Wait; }
    bool playing() const { return state_ == AnimatePlayerState::Playing; }
    bool finished() const { return state_ == AnimatePlayerState::Finish; }

    void play();
    /// Returns to waiting, but cancels nothing that the player has started.
    void stop();
    virtual void update(double /*dt*/) {}
    /// Lets go of the children.
    virtual void release() {}

protected:
    virtual void doPlay() = 0;
    void finish() { state_ = AnimatePlayerState::Finish; }

    /// Finishes the player when called, unless nobody holds it any more.
    auto finisher() {
        return [weak = weak_from_this()] {
            if (const PlayerPtr self = weak.lock()) self->finish();
        };
    }

private:
    AnimatePlayerState state_ = AnimatePlayerState::Wait;
};

/// A player made of others.
class CompositePlayer : public AnimatePlayer {
public:
    explicit CompositePlayer(PlayerList players = {}) : players_(std::move(players)) {}

    void addPlayer(PlayerPtr player) { players_.push_back(std::move(player)); }
    void addPlayerList(const PlayerList& list) { players_.insert(players_.end(), list.begin(), list.end()); }
    void release() override;

protected:
    PlayerList players_;
};

/// Plays its children one after another, starting at most one in a frame.
class SequenceAnimate final : public CompositePlayer {
public:
    using CompositePlayer::CompositePlayer;
    void update(double dt) override;

private:
    void doPlay() override;
};

/// Plays its children together.
class SpawnAnimate final : public CompositePlayer {
public:
    /// Bounds the work of one frame; further children start in the next.
    static constexpr int maxCount = 600;

    using CompositePlayer::CompositePlayer;
    void update(double dt) override;

private:
    void doPlay() override;
};

inline std::shared_ptr<SequenceAnimate> inSequence(PlayerList players) {
    return std::make_shared<SequenceAnimate>(std::move(players));
}

inline std::shared_ptr<SpawnAnimate> together(PlayerList players) {
    return std::make_shared<SpawnAnimate>(std::move(players));
}

}  // namespace tovrane
