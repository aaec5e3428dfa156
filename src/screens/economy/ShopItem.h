#pragma once

#include "core/LayoutNode.h"

namespace tovrane {

struct GameData;
struct ShopRow;

/// One row of the shop, with its buy button. The service keeps the daily limits.
class ShopItem : public LayoutNode {
public:
    ShopItem(const ShopRow& info, GameData& game);
};

}  // namespace tovrane
