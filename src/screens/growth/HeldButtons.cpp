/*
 * Shows a sheet when a touch on a button begins and hides it when the touch ends in whatever way.
 */
#include "screens/growth/HeldButtons.h"

#include <utility>

#include "core/Globals.h"
#include "platform/scene/Node.h"

namespace tovrane {

void showWhileHeld(Node& button, Node& sheet, std::function<bool()> prepare) {
    // `sheet` is held by reference, so it must outlive this handler.
    button.onTouch([&sheet, prepare = std::move(prepare)](const Touch& touch) {
        if (touch.phase == TouchPhase::Moved) return;
        if (touch.phase != TouchPhase::Began) return sheet.hide();
        if (prepare && !prepare()) return;
        playEffect("button");
        sheet.show();
    });
}

}  // namespace tovrane
