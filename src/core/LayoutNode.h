#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace tovrane {

/// A node built from a layout file: the base of every dialog, panel and row. Its origin is the layout's centre.
class LayoutNode : public Node {
public:
    explicit LayoutNode(std::string_view layoutPath);

    /// Wires a control with the click sound and the swelling while pressed. `onTap` wires one without.
    void onClick(std::string_view control, std::function<void()> action);
    void setText(std::string_view label, std::string text);
    void setPicture(std::string_view sprite, std::string_view picture);

    /// Listens until this node leaves the scene.
    void listen(std::string_view eventName, std::function<void()> listener);

protected:
    /// Makes a click on the control remove this node.
    void closeOn(std::string_view control);
};

}  // namespace tovrane
