#pragma once

#include "model/items/EquipItem.h"
#include "model/player/GameData.h"

namespace tovrane::pacing {

/// A rule of thumb over the stat sheet of a hero in `kit`. It is a logarithm: 0.1 more is about a tenth stronger.
double strengthOf(const ItemList& kit);

/// The strength, and something for more coins and for the chance of a first pet.
double appealOf(const GameData& game, const ItemList& kit);

/// `kit` with `item` in its slot.
ItemList wearing(ItemList kit, const ItemPtr& item);

}  // namespace tovrane::pacing
