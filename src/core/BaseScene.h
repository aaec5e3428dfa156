#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace tovrane {

/// The layers of a scene, bottom to top. Its own layout and the panels lie at 0, the newest on top.
inline constexpr int kShopZ = 998;
inline constexpr int kDialogZ = 1000;
inline constexpr int kTipZ = 100000;

/// The base of every scene: it has a layer for dialogs and one for tips.
class BaseScene : public Scene {
public:
    explicit BaseScene(std::string name);

    static BaseScene& running();

    Node& dialogLayer() const { return m_pDialog; }
    Node& tipLayer() const { return msglayer; }

private:
    void showFrameRate();

    Node& m_pDialog;
    Node& msglayer;
};

}  // namespace tovrane
