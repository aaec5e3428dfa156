#pragma once

#include "platform/scene/Node.h"

namespace tovrane {

/// Walks a tree in drawing order.
class ScenePainter {
public:
    /// Nothing that comes before `cover` is drawn.
    explicit ScenePainter(Renderer& renderer, const Node* cover = nullptr) : renderer_(renderer), cover_(cover) {}

    /// The frontmost node that hides the whole screen, if any.
    static const Node* findCover(const Node& root);

    void paint(Node& node, const DrawState& inherited);

private:
    void paintContent(Node& node, const DrawState& own, const DrawState& forChildren);

    Renderer& renderer_;
    const Node* cover_;  ///< Null once it has been reached.
};

}  // namespace tovrane
