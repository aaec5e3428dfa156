#include "core/animate/AnimatePlayer.h"

#include <algorithm>
#include <utility>

namespace tovrane {

// A child's callback may close the battle and so release every player. Hence each walk holds the child it is
// visiting and looks at the list afresh for the next.

void AnimatePlayer::play() {
    if (!waiting()) return;
    state_ = AnimatePlayerState::Playing;
    doPlay();
}

void AnimatePlayer::stop() {
    if (playing()) state_ = AnimatePlayerState::Wait;
}

void CompositePlayer::release() {
    for (const PlayerPtr& player : std::exchange(players_, {})) player->release();
}

void SequenceAnimate::doPlay() {
    if (!players_.empty()) PlayerPtr(players_.front())->play();
}

void SequenceAnimate::update(double dt) {
    if (!playing()) return;
    if (players_.empty()) return finish();

    players_.erase(players_.begin(), std::ranges::find_if_not(players_, &AnimatePlayer::finished));
    if (players_.empty()) return;
    const PlayerPtr current = players_.front();
    current->waiting() ? current->play() : current->update(dt);
}

void SpawnAnimate::doPlay() {
    int started = 0;
    for (std::size_t i = 0; i < players_.size() && started < maxCount; ++i) {
        const PlayerPtr player = players_[i];
        started += player->waiting();
        player->play();
    }
}

void SpawnAnimate::update(double dt) {
    int started = 0;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const PlayerPtr player = players_[i];
        if (player->playing()) {
            player->update(dt);
        } else if (player->waiting() && started++ <= maxCount) {
            player->play();
        }
    }
    if (std::ranges::all_of(players_, &AnimatePlayer::finished)) finish();
}

}  // namespace tovrane
