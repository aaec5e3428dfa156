#pragma once

#include <array>
#include <optional>

#include "core/GamePanel.h"

namespace tovrane {

class ReplyValue;

/// The day's acupoint trials: three kinds on offer and the fights left, all counted by the web service.
class GameXueWei : public GamePanel {
public:
    GameXueWei();

private:
    struct Counts {
        int battleCnt = 0;  ///< Fights left today.
        int freshCnt = 0;   ///< Refreshes made today.
    };
    using Offer = std::array<int, 3>;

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
    /// The fight of `kindToFight` follows this purchase, and no other.
    void requestExtraFight(std::optional<int> kindToFight);
    void challenge(int kind);
    void requestFight(int kind);

    void fightXueWei(int kind);
    void xueweiBattleFinish();

    Counts counts_;
};

}  // namespace tovrane
