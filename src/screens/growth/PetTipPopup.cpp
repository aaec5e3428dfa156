#include "screens/growth/PetTipPopup.h"

#include <algorithm>

#include "model/fighters/Battler.h"

namespace tovrane {

PetTipPopup::PetTipPopup() : Tooltip("ccs/PetPropTipNode.csb", "bg") {
    setName("popup");
}

void PetTipPopup::init(const Battler& battler) {
    constexpr Size kSmallest{270, 280};
    constexpr Size kMargins{60, 20};

    setText("lbl_prop", battler.get_explain());
    const Size text = find("lbl_prop").size();
    resizeCard({std::max(kSmallest.width, text.width + kMargins.width),
                std::max(kSmallest.height, text.height + kMargins.height)});
}

}  // namespace tovrane
