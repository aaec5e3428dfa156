#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// Shows the player's invitation code, and takes a friend's once.
class GameInvite : public GamePanel {
public:
    GameInvite();

private:
    void onInit() override { onRefresh(); }
    void onRefresh();
    void sendCode();
};

}  // namespace tovrane
