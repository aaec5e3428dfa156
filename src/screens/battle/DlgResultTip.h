#pragma once

#include "screens/battle/PillPanel.h"

namespace tovrane {

/// Opens over the result of a loss and puts the two pills first. The result panel carries out what is chosen.
class DlgResultTip : public PillPanel {
public:
    /// `hasRelive` belongs to the result panel: the two allow one revive between them.
    explicit DlgResultTip(bool& hasRelive);

private:
    void onInit() override;
};

}  // namespace tovrane
