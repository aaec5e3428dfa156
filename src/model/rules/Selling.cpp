/*
 * Sells carried items for coins. A single sale goes through `sellBatch` too, which removes, pays
 * and books; `selectBatch` only picks candidates and takes nothing.
 */
#include "model/rules/Selling.h"

#include <algorithm>
#include <utility>

#include "base/Failure.h"
#include "model/player/GameData.h"

namespace tovrane {

std::optional<double> sellItem(GameData& game, ItemPtr item) {
    // The lock is tested here and in `selectBatch`, but not in `sellBatch`.
    if (item->is_precious) return std::nullopt;
    const double coins = sellBatch(game, {std::move(item)});
    game.user.addDailyTask(DailyTaskKind::Sell);
    return coins;
}

ItemList selectBatch(const UserData& user, int highestRank) {
    ItemList batch;
    for (const ItemPtr& item : user.items) {
        if (item->mix_num > 0 || item->rank > highestRank || item->is_precious || item->isMaterial()) continue;
        batch.push_back(item);
        if (std::ssize(batch) == kBatchSize) break;
    }
    return batch;
}

double sellPriceOf(const ItemList& items) {
    double total = 0;
    for (const ItemPtr& item : items) total += item->get_sell_price();
    return total;
}

double sellBatch(GameData& game, ItemList batch) {
    UserData& user = game.user;
    const auto inBatch = [&](const ItemPtr& item) { return std::ranges::count(batch, item) > 0; };
    // Comes before any change. An item listed twice makes the batch 2 long but matches one carried
    // item, so it fails like one not carried.
    require(std::ranges::count_if(user.items, inBatch) == std::ssize(batch), "only carried items can be sold");

    std::erase_if(user.items, inBatch);
    const double coins = sellPriceOf(batch);
    game.addGold(coins);
    user.get_gold_sum += coins;
    user.sell_gold_sum += coins;
    // Counts the sale once, however many items it held.
    ++user.sell_cnt;
    return coins;
}

}  // namespace tovrane
