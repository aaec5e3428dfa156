#pragma once

#include <any>

#include "core/LayoutNode.h"

namespace tovrane {

class Reply;
struct GameData;
struct PendingSpend;
struct ShopRow;

/// A purchase that the service has answered: the goods of the row that the reply names, or the refusal's tip.
std::any settleBuyItem(GameData& game, const PendingSpend& spend, const Reply& reply);

/// One row of the shop, with its buy button. The service keeps the daily limits.
class ShopItem : public LayoutNode {
public:
    ShopItem(const ShopRow& info, GameData& game);
};

}  // namespace tovrane
