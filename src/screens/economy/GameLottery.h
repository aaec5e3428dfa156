#pragma once

#include <any>
#include <string_view>

#include "core/GamePanel.h"
#include "model/rules/Lottery.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// The charge of a premium draw, which settles apart from the other charges.
inline constexpr std::string_view kYbDrawPurpose = "ybDraw";
/// A premium draw that the service has charged for: the items of the draw that was paid for, which it returns.
std::any settleYbDraw(GameData& game, const PendingSpend& spend, const Reply& reply);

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
