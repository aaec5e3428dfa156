/*
 * Fits the shared workshop screen for forging and adds the forge's bonus to it.
 */
#include "screens/growth/GameForge.h"

#include <cmath>

#include "base/NumberText.h"
#include "core/GameEvent.h"
#include "model/player/GameData.h"

namespace tovrane {

GameForge::GameForge()
    : Workshop({"ccs/ForgeNode.csb", GameEvent::EVENT_FINISH_FORGE, "img_mixt", "锻造", Facility::Forge}) {}

void GameForge::onInit() {
    Workshop::onInit();
    // The forge's value is a factor, shown as the percentage it adds: 1.2 reads 20. Rounding
    // removes the floating-point remainder.
    setText("lbl_expand", numberText(std::round((game().user.get_cnt_forge() - 1) * 100)));
}

Workshop::Offer GameForge::offerFor(const ItemPtr& item) const {
    return {forgePreview(game().user, *item), forgePrice(game().user, *item)};
}

}  // namespace tovrane
