#pragma once

#include <optional>

#include "model/rules/AcupointBattle.h"
#include "screens/battle/ClimbView.h"

namespace tovrane {

/// The acupoint battle's screen. It ends in a summary whose OK fires `EVENT_XUEWEI_BATTLE_FINISH`.
class GameBattleXueWei : public ClimbView {
public:
    static constexpr std::string_view kScenery = "image/stage1.jpg";

    GameBattleXueWei();

    /// Sets up the battle for that acupoint's pills, to be opened by `fadeInAndStart`.
    void init(GameData& gData, int kind);

private:
    Duel& battle() override { return trial_->battle(); }
    void onWon() override;
    void onLost() override { finish(); }
    void onEnemyDie() override;

    void finish();
    std::string describePills(int count) const;

    std::optional<AcupointBattle> trial_;
};

}  // namespace tovrane
