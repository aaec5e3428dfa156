#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/WeakNode.h"

namespace tovrane {

class Node;

struct TipStyle {
    /// Empty for the game's usual font.
    std::string font;
    double size = 32;
    Color color = kWhite;
    Color borderColor{255, 135, 0, 125};
    double borderSize = 2;
    /// Between the text and the edge of its strip, on each side.
    Size padding{5, 0};
};

/// Floating tips: each shows at once, pushes the older ones up, and is gone in three seconds.
class MsgManager {
public:
    /// A tip floats in the scene's tip layer, over everything, a little above the middle of the screen. A screen that
    /// gives a `layer` of its own places it too: the tip then stands on the layer's origin.
    void addNormalTips(std::string msg, const TipStyle& style = {}, Node* layer = nullptr);

    /// Told the text of every tip as it is shown.
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    void restack();

    /// Oldest first.
    std::vector<WeakNode<>> labelList_;
    /// Whether the newest tip stands on a screen's own layer rather than hanging above the middle of the screen.
    bool onOwnLayer_ = false;
    std::function<void(const std::string&)> observer_;
};

}  // namespace tovrane
