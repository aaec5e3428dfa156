#pragma once

#include <array>
#include <optional>

#include "core/GamePanel.h"

namespace tovrane {

class ReplyValue;
class WebService;

/// The day's acupoint trials: three kinds on offer and the fights left, all counted by the web service.
class GameXueWei : public GamePanel {
public:
    GameXueWei();

    /// What the purchases and fights answered by the service change, whichever screen is open.
    static void settleSpends(WebService& web);

private:
    struct Counts {
        int battleCnt = 0;  ///< Fights left today.
        int freshCnt = 0;   ///< Refreshes made today.
    };
    using Offer = std::array<int, 3>;
    struct Draw {
        Counts counts;
        Offer offer;
    };

    static Counts readCounts(const ReplyValue& data);
    static Offer readOffer(const ReplyValue& data);

    void onInit() override;
    void showCounts(Counts counts);
    void fill(Counts counts, const Offer& offer);
    void driftClouds();

    /// `pay` runs on confirmation, if the balance allows.
    void confirmPrice(int price, std::string question, std::function<void()> pay);
    void askToRefresh();
    void requestRefresh();
    /// A fight that waits for a purchase follows the first purchase that succeeds, whichever button bought it.
    void requestExtraFight();
    void challenge(int kind);
    void requestFight(int kind);

    /// Begins the battle of the oldest fight that the service has counted, or of the oldest of `kind`, unless a battle
    /// is on.
    void beginOwedFight(std::optional<int> kind = std::nullopt);
    void fightXueWei(int kind);
    void xueweiBattleFinish();

    Counts counts_;
    int kind_ = 0;            ///< Of the fight button tapped last.
    bool preBattle_ = false;  ///< A fight of `kind_` waits for the purchase of an extra fight.
};

}  // namespace tovrane
