#pragma once

#include <string>

#include "model/rules/Facilities.h"
#include "model/rules/Payment.h"

// What the equipment screens say about coins.
namespace tovrane {

/// The coins taken, and the discounts that lowered them.
std::string spentText(double coins, Discount discount = {});

/// The tip, then the dialog that offers the shop.
void showCoinShortage(std::string tip);

/// Buys the next level of the bag or the warehouse and tells the player how it went. False when refused.
bool expandStorage(GameData& game, Facility storage);

}  // namespace tovrane
