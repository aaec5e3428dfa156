/*
 * Edits `listen_floor` with a slider: dragging changes only the label, and the back button writes
 * the value to the game.
 */
#include "screens/battle/ProtectPanel.h"

#include "model/player/GameData.h"
#include "platform/widgets/Slider.h"

namespace tovrane {

ProtectPanel::ProtectPanel() : GamePanel("ccs/ProtectNode.csb") {
    auto& slider = find<Slider>("slider");
    slider.onChange([this](int floor) { setText("lbl_floor", std::to_string(floor)); });
    onClick("btn_back", [this, &slider] {
        game().listen_floor = slider.percent();
        hide();
    });
}

void ProtectPanel::onInit() {
    find<Slider>("slider").setPercent(game().listen_floor);
    // Set directly, so the label is right even if `setPercent` does not call the change handler.
    setText("lbl_floor", std::to_string(game().listen_floor));
    show();
}

}  // namespace tovrane
