#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/WeakNode.h"

namespace tovrane {

struct TipStyle {
    /// Empty for the game's usual font.
    std::string font;
    double size = 32;
    Color color = kWhite;
    Color borderColor{255, 135, 0, 125};
    double borderSize = 2;
};

/// Floating tips: each shows at once above everything else, pushes the older ones up, and is gone in three seconds.
class MsgManager {
public:
    void addNormalTips(std::string msg, const TipStyle& style = {});

    /// Told the text of every tip as it is shown.
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    void restack();

    /// Oldest first.
    std::vector<WeakNode<>> labelList_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace tovrane
