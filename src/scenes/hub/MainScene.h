#pragma once

#include <optional>
#include <string_view>

#include "core/BaseScene.h"
#include "core/GamePanel.h"
#include "core/widgets/Counter.h"
#include "model/Trial.h"
#include "screens/economy/LadderHost.h"

namespace tovrane {

class clocktimer;
class GameLadder;

/// The hub: shows who the player is and what they own, and opens every other screen on top of itself.
class MainScene : public BaseScene, public LadderHost {
public:
    MainScene();

    bool canFightLadder() const override;
    void fightLadder(const LadderChallenge& challenge) override;

private:
    void onEnter() override;
    void onExit() override;

    // The ways out of the hub, in MainScenePanels.cpp.
    void wirePanels();
    template <class Panel>
    void opens(std::string_view control);
    /// For the panels that do not close themselves: the hub saves and removes them when they fire `finishEvent`.
    template <class Panel>
    std::function<void()> openerUntil(std::string_view finishEvent, std::function<void()> beforeSaving = {});
    void showShopDialog();
    void openProtectPanel();
    void openLadder();
    void ladderBattleFinish();
    void chooseArea(Area extra);
    /// The seconds of battle freeze left. A freeze also shows its tip.
    double chechBattleExcept();

    void applyUnlocks();
    void startEffects();
    void onRefreshGold();
    void onRefreshHead();
    void refreshHeadFrame();
    void onRefreshTequan();
    void showPrivilegeTime();
    void onClockSynchronised();
    void payVideoReward();

    GameData& game_;
    LayoutNode& layout_;
    Counter gold_;
    Counter yb_;
    /// Where the layout drew the ingots' counter, at the end of the bar.
    Vec2 ybAt_;
    /// The name's width as the layout drew it: it gives up part of it only to counters that need it.
    float nameRoom_;
    clocktimer& clocktimer_;
    WeakNode<GameLadder> gameladder_;
    WeakNode<> battleview_;
    /// Tapped while a stored freeze could not be judged yet.
    std::optional<Area> areaAwaitingClock_;
};

}  // namespace tovrane
