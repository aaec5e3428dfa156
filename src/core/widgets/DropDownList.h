#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace tovrane {

/// A box that shows the chosen option. A touch opens the options above it, and only choosing one closes them.
/// They are named "option", and counted from 1.
class DropDownList : public Node {
public:
    DropDownList(const std::shared_ptr<Label>& label, Size size);

    void addLabel(const std::shared_ptr<Label>& label);

    const std::string& getString() const { return showLabel_.text(); }
    std::optional<std::string> shownText() const override { return getString(); }
    int getSelectedIndex() const { return lastSelectedIndex_; }
    /// Tells no listener.
    void setSelectedIndex(int index);

    /// Called after every choice of the player's, also of the option already chosen.
    void onRefresh(std::function<void()> listener) { onRefresh_ = std::move(listener); }

private:
    void open();
    void touchOption(int index, const Touch& touch);
    void paintOptions();

    Label& showLabel_;
    Node& mainMenu_;
    /// Behind the options, once there are any.
    Sprite& card_;
    std::vector<Sprite*> options_;
    std::vector<Label*> selectLabels_;
    int lastSelectedIndex_ = 1;
    std::function<void()> onRefresh_;
};

}  // namespace tovrane
