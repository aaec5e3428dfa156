#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Sprite.h"

namespace tovrane {

/// A switch that a tap moves to its other state.
class Toggle : public Sprite {
public:
    Toggle(std::string_view onPicture, std::string_view offPicture, bool on = true);

    /// Does not call the handler.
    void setOn(bool on);
    void onChange(std::function<void(bool on)> handler) { onChange_ = std::move(handler); }

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void handleTouch(const Touch& touch) override;

private:
    std::string onPicture_;
    std::string offPicture_;
    bool on_ = true;
    std::function<void(bool)> onChange_;
};

}  // namespace tovrane
