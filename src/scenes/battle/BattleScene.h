#pragma once

#include "core/BaseScene.h"
#include "model/Trial.h"

namespace tovrane {

class GameMain;
struct GameData;

/// Replaces the hub for as long as the player makes runs of one area and difficulty.
class BattleScene : public BaseScene {
public:
    BattleScene(GameData& gData, Area extra, Difficulty mode);

private:
    void onEnter() override;
    void onExit() override;

    void startRun();
    /// On the tab that sells the pills.
    void showShopDialog();

    GameData& game_;
    Area extra_;
    Difficulty mode_;
    GameMain& main_;
};

}  // namespace tovrane
