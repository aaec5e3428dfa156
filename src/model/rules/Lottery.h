#pragma once

#include <array>
#include <optional>
#include <variant>

#include "model/items/EquipItem.h"
#include "model/player/UserRecords.h"

namespace tovrane {

struct GameData;
struct SerData;

struct CoinDraw {
    int price;
    int rank;  ///< The tier rolled for.
    DailyTaskKind task;
};

inline constexpr std::array<CoinDraw, 3> kCoinDraws{{
    {25, 1, DailyTaskKind::SmallDraw},
    {100, 2, DailyTaskKind::MediumDraw},
    {500, 3, DailyTaskKind::LargeDraw},
}};

struct YbDraw {
    int fullPrice;
    int items;
};

inline constexpr std::array<YbDraw, 2> kYbDraws{{{100, 1}, {900, 10}}};

enum class DrawRefusal { TooFewCoins, TooFewYb, NoRoom };

/// Charges the price and gives the item won, now carried. A refusal changes nothing.
std::variant<ItemPtr, DrawRefusal> drawForCoins(GameData& game, Context context, const CoinDraw& draw);

/// The premium draws open once the tower is cleared.
bool ybDrawsAreOpen(const GameData& game);
/// After the VIP discount.
int priceOf(const YbDraw& draw, SerData& account);
/// Nothing when the service may be asked to charge for the draw.
std::optional<DrawRefusal> checkYbDraw(const GameData& game, SerData& account, const YbDraw& draw);
/// Gives the items of a draw that is paid for, now carried whatever room there is.
ItemList rollYbDraw(GameData& game, Context context, const YbDraw& draw);

}  // namespace tovrane
