#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// Sets the floor from which a run offers the retreat after a boss. It hides when closed, and saves nothing.
class ProtectPanel : public GamePanel {
public:
    ProtectPanel();

private:
    void onInit() override;
};

}  // namespace tovrane
