#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// Lists each achievement with the step that is next for the player.
class Achievement : public GamePanel {
public:
    Achievement();

private:
    void onInit() override;
};

}  // namespace tovrane
