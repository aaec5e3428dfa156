/*
 * Finds the frontmost node that hides the screen, then walks the tree back to front and starts
 * drawing at that node. findCover searches front to back; paint and paintContent call each other,
 * passing down transform, opacity and grayness. Both walks rely on children being sorted by z,
 * with those below 0 lying behind their parent.
 */
#include "platform/scene/ScenePainter.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

/// A node without a box is taken at its word; one with a box may be moved or scaled off part of the screen.
bool spansScreen(const Node& node) {
    // Growing by one unit forgives rounding: a box starting at 0.4 still contains the corner at 0.
    const Rect box = node.worldBox().grown(1);
    const Size screen = screenSize();
    return node.size().empty() || (box.contains({0, 0}) && box.contains({screen.width, screen.height}));
}

}  // namespace

const Node* ScenePainter::findCover(const Node& root) {
    if (!root.visible() || root.opacity() < Node::kOpaque || root.traits_.clipsChildren) return nullptr;
    const bool covers = root.traits_.coversScreen && spansScreen(root);
    for (auto child = root.children_.rbegin(); child != root.children_.rend(); ++child) {
        if (covers && (*child)->z() < 0) break;
        if (const Node* cover = findCover(**child)) return cover;
    }
    return covers ? &root : nullptr;
}

void ScenePainter::paint(Node& node, const DrawState& inherited) {
    if (!node.visible()) return;
    const DrawState own{inherited.transform * node.localTransform(),
                        inherited.opacity * static_cast<float>(node.opacity()) / Node::kOpaque,
                        inherited.gray || node.gray()};
    DrawState forChildren = own;
    // Without cascading, a node at opacity 0 still shows its children, hence the separate opacity
    // test before its own drawing.
    if (!node.traits_.cascadesOpacity) forChildren.opacity = inherited.opacity;
    if (forChildren.opacity <= 0) return;

    // No cover lies inside a node that clips, so while one is awaited this node is hidden.
    const bool clips = node.traits_.clipsChildren;
    if (clips && cover_) return;
    if (&node == cover_) cover_ = nullptr;

    node.arrangeIfNeeded();
    if (clips) renderer_.pushClip(own.transform.bounds(node.box()));
    node.beginDrawing(renderer_, own);
    paintContent(node, own, forChildren);
    node.endDrawing(renderer_, own);
    if (clips) renderer_.popClip();
}

void ScenePainter::paintContent(Node& node, const DrawState& own, const DrawState& forChildren) {
    const auto paintChild = [&](const std::shared_ptr<Node>& child) {
        if (node.presents(*child)) paint(*child, forChildren);
    };
    const auto& children = node.children_;
    // With z of -2, -1, 0 and 3, two children come before the node's own drawing and two after.
    const auto firstInFront = std::ranges::find_if(children, [](const auto& child) { return child->z() >= 0; });
    std::for_each(children.begin(), firstInFront, paintChild);
    // A cover among the children behind has cleared cover_ by now, so this node is drawn over it.
    if (!cover_ && own.opacity > 0) node.draw(renderer_, own);
    std::for_each(firstInFront, children.end(), paintChild);
}

}  // namespace tovrane
