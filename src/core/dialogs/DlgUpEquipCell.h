#pragma once

#include "core/GamePanel.h"

namespace tovrane {

/// Sells one more level of cells for the carried items. It does not save.
class DlgUpEquipCell : public GamePanel {
public:
    DlgUpEquipCell();

private:
    void onInit() override;
    void buy();
};

}  // namespace tovrane
