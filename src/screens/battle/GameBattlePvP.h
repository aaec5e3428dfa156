#pragma once

#include <optional>

#include "model/rules/Ladder.h"
#include "screens/battle/DuelView.h"

namespace tovrane {

class WebService;

/// One duel for a ladder position. The OK of its result fires `EVENT_LADDER_BATTLE_FINISH`.
class GameBattlePvP : public DuelView {
public:
    explicit GameBattlePvP(LadderChallenge challenge);

    /// What an upload after a won fight pays once the service has answered, whichever screen is open.
    static void settleSpends(WebService& web);

private:
    void onInit() override;
    Duel& battle() override { return battle_.value(); }
    void onWon() override;
    void onLost() override;
    void updateRankUserInfo();

    LadderChallenge challenge_;
    std::optional<Duel> battle_;
};

/// The ladder battle before its scenery, which hides the scene that it is added to. It starts by itself.
class BattlePvPView : public Node {
public:
    BattlePvPView(GameData& game, const LadderChallenge& challenge);
};

}  // namespace tovrane
