/*
 * Builds a scene with its dialog and tip layers already in place, so other code can reach them
 * through the running scene at once. Where `DEBUG_FPS` is set, a frame meter joins the tip layer.
 */
#include "core/BaseScene.h"

#include <utility>

#include <fmt/core.h>

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "platform/scene/Label.h"
#include "platform/scene/Stage.h"

namespace tovrane {

BaseScene::BaseScene(std::string name)
    : m_pDialog(addChild(std::make_shared<Node>(), kDialogZ)), msglayer(addChild(std::make_shared<Node>(), kTipZ)) {
    setName(std::move(name));
    if constexpr (DEBUG_FPS) showFrameRate();
}

BaseScene& BaseScene::running() {
    // The cast also gives null for a running scene of another type, which then fails with the same
    // message.
    auto* scene = dynamic_cast<BaseScene*>(Stage::current().runningScene());
    require(scene != nullptr, "no scene is running");
    return *scene;
}

void BaseScene::showFrameRate() {
    Label& meter = msglayer.add<Label>();
    meter.setAnchor({});
    // A frame of 0.02 seconds shows as "50 fps".
    meter.everyFrame([&meter](double seconds) { meter.setText(fmt::format("{:.0f} fps", 1 / seconds)); });
}

}  // namespace tovrane
