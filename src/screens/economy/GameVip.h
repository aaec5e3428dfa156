#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// The VIP level that the charge total has reached, and its privileges beside those of the next.
class GameVip : public GamePanel {
public:
    GameVip();

private:
    void onInit() override;
};

}  // namespace tovrane
