#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace tovrane {

/// Finds the nodes under the one finger and keeps them informed until it lifts.
class TouchRouter {
public:
    void began(Node& root, Vec2 point);
    void moved(Vec2 point);
    void ended(Vec2 point);
    /// Cancels the touch for every node but `keeper`.
    void cancel(const Node* keeper = nullptr);

    static void wheel(Node& root, Vec2 point, float notches);

private:
    using Hits = std::vector<std::shared_ptr<Node>>;

    /// Appends the nodes at `point`, which is in the coordinates of `node`'s parent; true once one swallowed it.
    static bool collect(Node& node, Vec2 point, Hits& hits);
    void deliverToClaimants(TouchPhase phase);
    void deliver(Node& node, TouchPhase phase) const;

    Hits claimants_;
    Vec2 point_;
};

}  // namespace tovrane
