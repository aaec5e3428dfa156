/*
 * Derives an item's prices from its rank and mix_num; forging and enchanting also scale with the
 * level asked for.
 */
#include <algorithm>
#include <cmath>

#include "model/items/EquipItem.h"

namespace tovrane {
namespace {

constexpr double kPriceCap = 2147483647000;

double squared(double value) {
    return value * value;
}

}  // namespace

double EquipItem::get_sell_price() const {
    return std::floor(squared(rank) * std::sqrt(rank) * std::sqrt(1.0 + mix_num) * 10 / 5);
}

double EquipItem::get_mix_price() const {
    // The cap comes before the last factor, so a merge can cost up to five times kPriceCap.
    return std::floor(std::min(squared(rank) * squared(1.0 + mix_num) * 5, kPriceCap) * 5);
}

double EquipItem::get_forge_price(int forgeLevel) const {
    // With a mix_num of 0 the growth is 1: rank 10 at level 2 costs 1000.
    const double growth = std::pow(1 + std::pow(mix_num, 2.4), 2.4);
    return std::floor(std::min(squared(rank) * growth * forgeLevel * 5, kPriceCap));
}

double EquipItem::get_enchant_price(int enchantLevel) const {
    const double growth = std::pow(2 + std::pow(mix_num, 3.6), 1.6);
    return std::floor(std::min(squared(rank) * growth * enchantLevel * 5, kPriceCap));
}

}  // namespace tovrane
