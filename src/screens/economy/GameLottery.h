#pragma once

#include "core/GamePanel.h"
#include "model/rules/Lottery.h"

namespace tovrane {

/// Draws random equipment, for coins on the device or for premium currency that the service takes first.
class GameLottery : public GamePanel {
public:
    GameLottery();

private:
    void onInit() override;
    void onClickGoldBuy(const CoinDraw& draw);
    void onClickYbBuy(const YbDraw& draw);
    void showPrizes(const ItemList& items);
};

}  // namespace tovrane
