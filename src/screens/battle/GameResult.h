#pragma once

#include "model/rules/RunResult.h"
#include "screens/battle/PillPanel.h"

namespace tovrane {

class DlgResultTip;

/// Ends every run: shows what it brought and offers the ways on. One serves all the runs of a stay; it starts hidden.
class GameResult : public PillPanel {
public:
    GameResult();

    /// Also sends the score, where there is one.
    void open(RunResult result, double fadeSeconds);

private:
    void onExit() override;

    void showOutcome();
    void showLoot();
    void setScore();
    void showLossDialog();
    void hideShopItem();

    void leaveAfterLoss();
    void relive();
    void regret();
    void nextRun();
    /// After a revive: the hero has the worn items back and the run shows again.
    void returnToRun();
    void close();
    void goToHub();

    RunResult result_;
    bool hasRelive_ = false;
    WeakNode<DlgResultTip> resultTip_;
};

}  // namespace tovrane
