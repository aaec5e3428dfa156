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
};

/// Floating tips: each shows at once, pushes the older ones up, and is gone in three seconds.
class MsgManager {
public:
    /// A tip floats in the scene's tip layer, over everything, unless a screen gives a `layer` of its own.
    void addNormalTips(std::string msg, const TipStyle& style = {}, Node* layer = nullptr);

    /// Told the text of every tip as it is shown.
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    void restack();

    /// Oldest first.
    std::vector<WeakNode<>> labelList_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace tovrane
