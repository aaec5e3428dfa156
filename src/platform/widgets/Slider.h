#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/ProgressBar.h"

namespace tovrane {

/// A knob dragged along a track, for a whole number from 0 to 100. Anchored at its centre; as wide as its track and
/// as high as its knob, so that it is easy to grab.
class Slider : public Node {
public:
    Slider(std::string_view track, std::string_view fill, std::string_view knob);

    int percent() const { return percent_; }
    /// Does not call the handler.
    void setPercent(int percent);
    /// Called whenever the player changes the value.
    void onChange(std::function<void(int percent)> handler) { onChange_ = std::move(handler); }
    /// Stretches the track to the new width.
    void setSize(Size size) override;

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void onEnter() override;
    void handleTouch(const Touch& touch) override;

private:
    int percent_ = 0;
    std::function<void(int)> onChange_;
};

}  // namespace tovrane
