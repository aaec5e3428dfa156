#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// The six acupoints, one to a tab, each raised step by step with its own pills.
class GameXueWeiUp : public GamePanel {
public:
    GameXueWeiUp();

private:
    void onInit() override { onRefreshView(1); }
    void onRefreshView(int kind);
    void showProgress();
    void raise();

    int selected_ = 1;
};

}  // namespace tovrane
