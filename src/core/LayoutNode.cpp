/*
 * Hangs the loaded layout under the node as a child and then reaches its controls by name, so the
 * names passed in must match those in the layout file.
 */
#include "core/LayoutNode.h"

#include <utility>

#include "core/Globals.h"
#include "core/utility.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/Layout.h"

namespace tovrane {

LayoutNode::LayoutNode(std::string_view layoutPath) {
    addChild(loadLayout(layoutPath));
}

void LayoutNode::onClick(std::string_view control, std::function<void()> action) {
    utility::setButtonClickEvent(find(control), std::move(action));
}

void LayoutNode::setText(std::string_view label, std::string text) {
    find<Label>(label).setText(std::move(text));
}

void LayoutNode::setPicture(std::string_view sprite, std::string_view picture) {
    find<Sprite>(sprite).setPicture(picture);
}

void LayoutNode::listen(std::string_view eventName, std::function<void()> listener) {
    // The wrapper drops the event, so a listener that needs its parameters must subscribe to the
    // bus itself. `mEvent` must be set before a constructor calls this.
    keep(mEvent->subscribe(eventName, [listener = std::move(listener)](const Event&) { listener(); }));
}

void LayoutNode::closeOn(std::string_view control) {
    onClick(control, [this] { removeFromParent(); });
}

}  // namespace tovrane
