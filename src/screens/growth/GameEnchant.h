#pragma once

#include "screens/growth/Workshop.h"

namespace tovrane {

/// The blessing screen: adds one random bonus to an item, so there is no result to show beforehand.
class GameEnchant : public Workshop {
public:
    GameEnchant();

private:
    Offer offerFor(const ItemPtr& item) const override;
    Discount discount() const override;
    std::variant<double, UpgradeRefusal> upgrade(EquipItem& item) override;
};

}  // namespace tovrane
