#pragma once

#include <vector>

#include "core/GamePanel.h"
#include "screens/economy/Portrait.h"

namespace tovrane {

struct LadderEntry {
    int rank = 0;
    bool robot = false;
    Portrait info;
};

/// The ladder: its podium, the opponents within reach and the day's challenges. Each `init` loads them anew.
class GameLadder : public GamePanel {
public:
    GameLadder();

private:
    void onInit() override;
    void showCounter(int cnt, int buycnt);
    /// `list` comes worst first.
    void onRefresh(const std::vector<LadderEntry>& list, const std::vector<LadderEntry>& top, int my);
    void showOnPodium(int place, const LadderEntry& entry);
    /// The fight that the service approved while the ladder was closed, against its opponent if still on offer.
    void beginOwedFight(const std::vector<LadderEntry>& list);
    void offerPurchase();
    void requestPurchase();

    int buyLadderCnt_ = 0;
};

}  // namespace tovrane
