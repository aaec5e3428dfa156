/*
 * Gathers the nodes under the finger when it goes down, then sends the later phases to that same
 * list, so a node still hears of a finger that has moved off it. Handlers can change the list
 * while it is being delivered, so deliveries work on a copy or on a list already taken out of
 * claimants_.
 */
#include "platform/scene/TouchRouter.h"

#include "base/Failure.h"

namespace tovrane {

bool TouchRouter::collect(Node& node, Vec2 point, Hits& hits) {
    if (!node.visible()) return false;
    node.arrangeIfNeeded();
    const Vec2 local = node.localTransform().inverse().apply(point);
    const bool inside = node.box().contains(local);
    // Children cannot be hit outside a clipping node, but a modal one still keeps the point from
    // whatever lies behind it.
    if (node.traits_.clipsChildren && !inside) return node.traits_.modal;

    const auto swallowedBy = [&](const std::shared_ptr<Node>& child) {
        return node.presents(*child) && collect(*child, local, hits);
    };
    const auto& children = node.children_;
    // Splits the children into those in front of the node and those behind it. This relies on
    // children_ being in ascending order of z.
    const auto firstBehind =
        std::find_if(children.rbegin(), children.rend(), [](const auto& child) { return child->z() < 0; });

    bool swallowed = std::any_of(children.rbegin(), firstBehind, swallowedBy);
    // A scrolling node joins even when a child swallowed the touch, so a drag that starts on the
    // child can reach it too.
    if (inside && node.touchable() && (!swallowed || node.scrolls())) {
        hits.push_back(node.shared_from_this());
        swallowed |= node.traits_.swallowsTouches;
    }
    return swallowed || std::any_of(firstBehind, children.rend(), swallowedBy) || node.traits_.modal;
}

void TouchRouter::began(Node& root, Vec2 point) {
    cancel();
    point_ = point;
    collect(root, point, claimants_);
    deliverToClaimants(TouchPhase::Began);
}

void TouchRouter::moved(Vec2 point) {
    point_ = point;
    deliverToClaimants(TouchPhase::Moved);
}

void TouchRouter::ended(Vec2 point) {
    point_ = point;
    for (const auto& node : std::exchange(claimants_, {})) {
        const bool onNode = node->showing() && node->touchable() && node->box().contains(node->toLocal(point));
        deliver(*node, onNode ? TouchPhase::Ended : TouchPhase::Cancelled);
    }
}

void TouchRouter::cancel(const Node* keeper) {
    for (const auto& node : std::exchange(claimants_, {})) {
        if (node.get() == keeper)
            claimants_.push_back(node);
        else
            deliver(*node, TouchPhase::Cancelled);
    }
}

void TouchRouter::wheel(Node& root, Vec2 point, float notches) {
    Hits hits;
    collect(root, point, hits);
    // Children in front are collected before their parent, so the inner one of two nested lists
    // takes the wheel.
    const auto list = std::ranges::find_if(hits, [](const auto& node) { return node->scrolls(); });
    if (list != hits.end()) (*list)->handleWheel(notches);
}

void TouchRouter::deliverToClaimants(TouchPhase phase) {
    // One of them may take the touch away from the others.
    for (const auto& node : Hits(claimants_))
        if (std::ranges::find(claimants_, node) != claimants_.end()) deliver(*node, phase);
}

void TouchRouter::deliver(Node& node, TouchPhase phase) const {
    // The handler of a node that has left the scene may refer to a screen that is gone.
    if (node.inScene()) guarded([&] { node.handleTouch({phase, point_, node}); });
}

}  // namespace tovrane
