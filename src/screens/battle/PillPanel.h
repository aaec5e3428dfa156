#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// A panel that offers the two pills after a loss, with their counts in `lbl_relive` and `lbl_regret`.
/// A player who has none is offered the shop.
class PillPanel : public GamePanel {
protected:
    explicit PillPanel(std::string_view layoutPath);

    void showPillCounts();
    /// True when a pill was taken. `hasRelive` allows one revive, and is set by it.
    bool spendRevivePill(bool& hasRelive);
    /// Takes the pill at once; `onConfirmed` runs when the player has acknowledged it.
    void spendRegretPill(std::function<void()> onConfirmed);

private:
    bool takeOrOfferShop(int pill, std::string_view name);
};

}  // namespace tovrane
