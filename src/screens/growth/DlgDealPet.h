#pragma once

#include "core/GamePanel.h"
#include "core/widgets/ItemGrid.h"
#include "model/player/PetData.h"

namespace tovrane {

/// Offers the carried items as food for a pet, and stays open for more.
class DlgDealPet : public GamePanel {
public:
    explicit DlgDealPet(PetPtr pet);

private:
    void onInit() override;
    void offer(const ItemPtr& item);
    void feed(const ItemPtr& item);

    PetPtr pet_;
    ItemGrid grid_;
};

}  // namespace tovrane
