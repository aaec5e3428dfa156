#pragma once

#include "screens/growth/Workshop.h"

namespace tovrane {

/// Multiplies an item's attributes, and shows the result beforehand.
class GameForge : public Workshop {
public:
    GameForge();

private:
    void onInit() override;
    Offer offerFor(const ItemPtr& item) const override;
    Discount discount() const override { return {}; }
    std::variant<double, UpgradeRefusal> upgrade(EquipItem& item) override { return forgeItem(game(), item); }
};

}  // namespace tovrane
