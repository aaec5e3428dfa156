#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// The sound switches, who the player is, and the way to the players' chat group.
class GameSetting : public GamePanel {
public:
    GameSetting();

private:
    void onInit() override;
};

}  // namespace tovrane
