/*
 * Builds a modal node with a spinner that stands still until `show` sets it turning, one full turn
 * each half second, without end.
 */
#include "core/dialogs/LoadingHUD.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

namespace tovrane {

LoadingHUD::LoadingHUD() : spinner_(add<Sprite>("image/login_loading.png")) {
    setName("LoadingHUD");
    setModal(true);
}

void LoadingHUD::show() {
    constexpr double kSecondsPerTurn = 0.5;
    spinner_.run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
}

}  // namespace tovrane
