#pragma once

#include "model/player/SerData.h"

namespace tovrane {

struct GameData;

/// What takes coins off a merge or a blessing.
struct Discount {
    double vipRate = 0;
    Privilege card = Privilege::None;

    static Discount of(SerData& account);

    /// The VIP share comes off first, then the card's; each step rounds down.
    double appliedTo(double price) const;
};

/// Coins that fail their check are void from here on.
bool canAfford(GameData& game, double price);

/// Takes the coins and books them as spent.
void spendCoins(GameData& game, double price);

}  // namespace tovrane
