/*
 * Lists the rows that a shop tab shows and books a bought row into the game. The cost leaves the
 * account's `yb` first; then the kind from `kindOf` decides whether coins, counted items or new
 * equipment are added.
 */
#include "model/rules/Shop.h"

#include <algorithm>
#include <iterator>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

std::vector<const ShopRow*> goodsOn(ShopTab tab) {
    std::vector<const ShopRow*> goods;
    for (const ShopRow& row : gamedata::data().shop) {
        if (static_cast<ShopTab>(row.type) == tab) goods.push_back(&row);
    }
    // The sort is stable, so rows with the same order value stay in table order. The pointers lead
    // into the shared table.
    std::ranges::stable_sort(goods, {}, &ShopRow::order);
    return goods;
}

ShopGroup kindOf(const ShopRow& goods) {
    return static_cast<ShopTab>(goods.type) == ShopTab::Coins ? ShopGroup::Coins : goods.group;
}

void receiveGoods(GameData& game, ServerRecord& account, const TempData& tables, const ShopRow& goods) {
    account.yb -= goods.cost;
    switch (kindOf(goods)) {
        case ShopGroup::Coins: game.addGold(goods.num); break;
        case ShopGroup::Consumable: game.addShopItem(goods.itemid, goods.num); break;
        case ShopGroup::Equipment:
            std::ranges::copy(EquipItem::fetchEquipById(tables, goods.itemid, goods.num),
                              std::back_inserter(game.user.items));
            break;
    }
}

}  // namespace tovrane
