#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/animate/AnimatePlayer.h"

namespace tovrane {

/// Runs the top-level players side by side. Whoever shows a battle calls `update` every frame.
class AnimateManager {
public:
    /// The player starts at the next `update`.
    void addPlayer(std::string key, PlayerPtr player);
    void update(double dt);

    /// The oldest player under that key, or null.
    PlayerPtr getPlayer(std::string_view key) const;
    void stopAll();
    /// Drops every player; safe from inside one of their callbacks.
    void removeAll();

private:
    struct Entry {
        std::string key;
        PlayerPtr player;
    };

    std::vector<Entry> players_;
};

}  // namespace tovrane
