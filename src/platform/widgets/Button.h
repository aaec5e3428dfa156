#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace tovrane {

/// A touchable picture with a pressed and a dimmed look. Wire it with `onTap` or `onTouch`.
class Button : public Sprite {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view dimmed = {});

    void setPressedPicture(std::string_view name);
    void setDimmedPicture(std::string_view name);

    /// A disabled button is dimmed and swallows touches without reacting. With no dimmed picture, it and its
    /// children are drawn grey.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// The look alone: a dimmed button that is enabled still reacts.
    bool dimmed() const { return dimmed_; }
    void setDimmed(bool dimmed);

    /// The centred child label named "title", made on first use.
    Label& title();
    void setTitle(std::string text) { title().setText(std::move(text)); }
    std::optional<std::string> shownText() const override;

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
    void handleTouch(const Touch& touch) override;
    void onExit() override { held_ = pressed_ = false; }

private:
    Picture pressedPicture_;
    Picture dimmedPicture_;
    bool enabled_ = true;
    bool dimmed_ = false;
    bool held_ = false;     ///< A touch began on it and is not over.
    bool pressed_ = false;  ///< That touch is on it now.
};

}  // namespace tovrane
