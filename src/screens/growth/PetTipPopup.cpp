#include "screens/growth/PetTipPopup.h"

#include "core/widgets/StatSheet.h"
#include "model/fighters/Battler.h"
#include "platform/scene/Stage.h"

namespace tovrane {

PetTipPopup::PetTipPopup() : Tooltip("ccs/PetPropTipNode.csb", "bg"), sheet_(find("bg").add<StatSheet>("lbl_prop")) {
    setName("popup");
}

void PetTipPopup::init(const Battler& battler) {
    constexpr float kSheetWidth = 300;
    constexpr Size kMargins{60, 30};

    sheet_.showLines(battler.get_explain(), {kSheetWidth, screenSize().height - kMargins.height});
    resizeCard({sheet_.size().width + kMargins.width, sheet_.size().height + kMargins.height});
    sheet_.setPosition(kMargins.center());
}

}  // namespace tovrane
