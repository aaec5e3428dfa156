#pragma once

#include "core/GamePanel.h"
#include "model/Trial.h"

namespace tovrane {

class WebService;

/// Between the hub and a run: the choice of difficulty, and the sweep of an area that has been mastered.
class BattleSelectMode : public GamePanel {
public:
    explicit BattleSelectMode(Area extra);

    /// What a sweep answered by the service pays, whichever screen is open.
    static void settleSpends(WebService& web);

private:
    void onInit() override;
    void startRun(Difficulty mode);

    void requestSweepInfo();
    void onSweepTapped();
    void requestSweep();
    void showSweepCount(int used);

    Area extra_;
    int sweepCnt_ = 0;  ///< Used today, by the service's word.
};

}  // namespace tovrane
