#pragma once

#include "model/rules/Facilities.h"
#include "model/rules/Upgrading.h"
#include "screens/growth/ItemPanel.h"

namespace tovrane {

/// The base of the forge and the blessing screen: choose a worn or carried item, pay, and it is upgraded in place.
class Workshop : public ItemPanel {
protected:
    struct Craft {
        std::string_view layoutPath;
        std::string_view finishEvent;
        /// The place that shows the choice.
        std::string_view slot;
        /// The craft's name within the tips.
        std::string_view verb;
        Facility facility;
    };
    struct Offer {
        /// The chosen item itself, or a copy that shows the result.
        ItemPtr shown;
        double price = 0;
    };

    explicit Workshop(const Craft& craft);

    void onInit() override;

    virtual Offer offerFor(const ItemPtr& item) const = 0;
    /// What lowers the price that is paid.
    virtual Discount discount() const = 0;
    virtual std::variant<double, UpgradeRefusal> upgrade(EquipItem& item) = 0;

private:
    void onTouchGridCell(ItemNode& cell) override;
    void onLockChanged() override;
    void onTouchOfferCell(ItemNode& cell);
    void selectOrDrop(const ItemPtr& item);
    void setTarget(const ItemPtr& item);
    void showOffer();
    void refuse(UpgradeRefusal refusal) const;
    void onClickUpgrade();
    void onClickBuyLevel();

    Craft craft_;
    ItemPtr forgeTarget_;
    Offer offer_;
};

}  // namespace tovrane
