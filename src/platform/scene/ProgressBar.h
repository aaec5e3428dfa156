#pragma once

#include "platform/scene/Sprite.h"

namespace tovrane {

enum class FillDirection { Right, Left, Up, Down };

/// A picture of which only a share shows: hit points, experience, loading. Full at first.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(double percent);
    void setDirection(FillDirection direction) { direction_ = direction; }

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    double percent_ = 100;
    FillDirection direction_ = FillDirection::Right;
};

}  // namespace tovrane
