/*
 * Steps the top-level animation players once per `update`: a waiting one is played, a playing one
 * updated and a finished one dropped. A player that finishes inside `play` therefore stays listed,
 * and `getPlayer` can still find it, until the next update.
 */
#include "core/animate/AnimateManager.h"

#include <algorithm>
#include <utility>

#include "base/Failure.h"

namespace tovrane {

void AnimateManager::addPlayer(std::string key, PlayerPtr player) {
    require(player != nullptr, "an animation needs a player");
    players_.push_back({std::move(key), std::move(player)});
}

void AnimateManager::update(double dt) {
    // A copy, as callbacks add and remove entries.
    for (const Entry& entry : std::vector(players_)) {
        // The live list is searched again because an earlier callback may have removed this
        // player. The copy also keeps the player alive during its own callback.
        const auto held = std::ranges::find(players_, entry.player, &Entry::player);
        if (held == players_.end()) continue;
        switch (entry.player->getState()) {
            case AnimatePlayerState::Wait: entry.player->play(); break;
            case AnimatePlayerState::Playing: entry.player->update(dt); break;
            case AnimatePlayerState::Finish: players_.erase(held); break;
        }
    }
}

PlayerPtr AnimateManager::getPlayer(std::string_view key) const {
    const auto entry = std::ranges::find(players_, key, &Entry::key);
    return entry == players_.end() ? nullptr : entry->player;
}

void AnimateManager::stopAll() {
    for (const Entry& entry : players_) entry.player->stop();
}

void AnimateManager::removeAll() {
    stopAll();
    // The list is emptied before any player lets go of its children.
    for (const Entry& entry : std::exchange(players_, {})) entry.player->release();
}

}  // namespace tovrane
