#include "screens/growth/PetTipPopup.h"

#include "core/widgets/StatSheet.h"
#include "model/fighters/Battler.h"

namespace tovrane {

PetTipPopup::PetTipPopup() : Tooltip("ccs/PetPropTipNode.csb", "bg"), sheet_(find("bg").add<StatSheet>("lbl_prop")) {
    setName("popup");
}

void PetTipPopup::open(const Battler& battler, Rect beside, Rect room) {
    // Narrow enough that two columns stand beside the button on a short screen with little shrinking.
    constexpr float kSheetWidth = 270;
    constexpr Size kSmallest{270, 280};

    sheet_.fillCard(battler.get_explain(), kSheetWidth, kSmallest, room.height);
    showBeside(beside, room);
}

}  // namespace tovrane
