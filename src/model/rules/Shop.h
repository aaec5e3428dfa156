#pragma once

#include <vector>

#include "tables/EconomyRows.h"

namespace tovrane {

class TempData;
struct GameData;
struct ServerRecord;

enum class ShopTab { Coins = 1, Materials = 2, Limited = 3 };

/// In the order in which the tab lists them.
std::vector<const ShopRow*> goodsOn(ShopTab tab);

/// What the row grants. The coin tab sells coins, whatever group a row names.
ShopGroup kindOf(const ShopRow& goods);

/// Books a purchase that the service has confirmed. Equipment is added whatever room there is.
void receiveGoods(GameData& game, ServerRecord& account, const TempData& tables, const ShopRow& goods);

}  // namespace tovrane
