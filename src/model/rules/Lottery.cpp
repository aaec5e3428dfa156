/*
 * Runs two kinds of item draw. The coin draw checks, charges and hands over in one call, while the
 * premium draw is split: `checkYbDraw` comes before the charge and `rollYbDraw` after it. Both
 * hand over through `win`, which adds the item to the carried ones and to the dictionary.
 */
#include "model/rules/Lottery.h"

#include <cmath>

#include "model/Draws.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Payment.h"

namespace tovrane {

namespace {

bool hasRoomFor(const UserData& user, int items) {
    // The whole draw must fit: with 95 items in 100 cells, a draw of ten is refused.
    return std::ssize(user.items) + items <= user.get_cnt_equipcell();
}

ItemPtr win(GameData& game, Context context, const ItemOrigin& origin) {
    ItemPtr item = EquipItem::get_rand(context, origin);
    game.user.items.push_back(item);
    game.add_dict_item(*item);
    return item;
}

}  // namespace

std::variant<ItemPtr, DrawRefusal> drawForCoins(GameData& game, Context context, const CoinDraw& draw) {
    if (!canAfford(game, draw.price)) return DrawRefusal::TooFewCoins;
    if (!hasRoomFor(game.user, 1)) return DrawRefusal::NoRoom;

    spendCoins(game, draw.price);
    ++game.user.buy_cnt;
    game.user.addDailyTask(draw.task);
    return win(game, context, {.rank = draw.rank});
}

bool ybDrawsAreOpen(const GameData& game) {
    return game.user.max_floor >= kTopFloor;
}

int priceOf(const YbDraw& draw, SerData& account) {
    const double factor = Server(account).getLotteryDiscount();
    // The factor is the share still to pay, so 0.8 turns 900 into 720. Zero or less means no
    // discount, not a free draw.
    return factor > 0 ? static_cast<int>(std::lround(draw.fullPrice * factor)) : draw.fullPrice;
}

std::optional<DrawRefusal> checkYbDraw(const GameData& game, SerData& account, const YbDraw& draw) {
    if (account.data.yb < priceOf(draw, account)) return DrawRefusal::TooFewYb;
    if (!hasRoomFor(game.user, draw.items)) return DrawRefusal::NoRoom;
    return std::nullopt;
}

ItemList rollYbDraw(GameData& game, Context context, const YbDraw& draw) {
    constexpr int kLowestRank = 4;
    constexpr int kRanks = 3;
    constexpr int kAreas = 4;

    // Counts the draw, not its items: a draw of ten adds one.
    ++game.user.buy_cnt;
    ItemList won;
    while (std::ssize(won) < draw.items) {
        // Spans three ranks from 4 up, so these draws start above the best coin draw, which rolls
        // for rank 3.
        const int rank = kLowestRank + drawModulo(context.random, kRanks);
        const int area = drawModulo(context.random, kAreas);
        won.push_back(win(game, context, {.rank = rank, .extra = area, .lottery = 1}));
    }
    return won;
}

}  // namespace tovrane
