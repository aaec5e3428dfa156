#include "screens/growth/PetTipPopup.h"

#include <algorithm>

#include "core/widgets/StatSheet.h"
#include "model/fighters/Battler.h"
#include "platform/scene/Stage.h"

namespace tovrane {

PetTipPopup::PetTipPopup() : Tooltip("ccs/PetPropTipNode.csb", "bg"), sheet_(find("bg").add<StatSheet>("lbl_prop")) {
    setName("popup");
}

void PetTipPopup::init(const Battler& battler) {
    constexpr float kSheetWidth = 300;
    constexpr Size kMargins{60, 20};
    constexpr Size kSmallest{270, 280};

    sheet_.showLines(battler.get_explain(), {kSheetWidth, screenSize().height - kMargins.height});
    const Size card{std::max(kSmallest.width, sheet_.size().width + kMargins.width),
                    std::max(kSmallest.height, sheet_.size().height + kMargins.height)};
    resizeCard(card);
    // A short sheet sits in the middle of the card.
    sheet_.setPosition({(card.width - sheet_.size().width) / 2, (card.height - sheet_.size().height) / 2});
}

}  // namespace tovrane
