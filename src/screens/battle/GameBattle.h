#pragma once

#include <optional>

#include "model/rules/Run.h"
#include "screens/battle/ClimbView.h"

namespace tovrane {

class GameResult;

/// The run screen. One serves all the runs of a stay in the battle scene.
class GameBattle : public ClimbView {
public:
    GameBattle();

    /// Sets up a new run, to be opened by `fadeInAndStart`.
    void init(GameData& gData, Area extra, Difficulty mode);
    /// Continues a lost run on the same floor.
    void reliveChara();

    bool fighting() const { return run_ && run_->fighting(); }

private:
    Duel& battle() override { return run_->battle(); }
    void onWon() override;
    void onLost() override;
    void onEnemyDie() override;

    void wireAbort();
    void offerRetreat();
    void climbOn();
    void retreat();
    void clear();

    GameResult& result_;
    std::optional<Run> run_;
};

}  // namespace tovrane
