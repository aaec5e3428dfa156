/*
 * Gives the shared workshop screen its blessing parts: the layout, the price, the discount and the
 * upgrade itself.
 */
#include "screens/growth/GameEnchant.h"

#include "core/Globals.h"
#include "model/player/GameData.h"

namespace tovrane {

GameEnchant::GameEnchant()
    : Workshop({"ccs/EnchantNode.csb", GameEvent::EVENT_FINISH_WITCH, "img_mixf", "祈福", Facility::Blessing}) {}

Workshop::Offer GameEnchant::offerFor(const ItemPtr& item) const {
    return {item, blessingPrice(game().user, *item)};
}

Discount GameEnchant::discount() const {
    return Discount::of(*mSerData);
}

std::variant<double, UpgradeRefusal> GameEnchant::upgrade(EquipItem& item) {
    // The discount is worked out afresh from mSerData at each blessing.
    return blessItem(game(), context().random, item, discount());
}

}  // namespace tovrane
