/*
 * Turns a layout's XML into a tree of nodes and hands out copies of it. The parser gives elements
 * with their styles already applied; each one becomes a node that is sized, placed and given its
 * looks before its children are built inside it. The stage's resources keep the built tree under
 * its path, so callers get clones and can change them without touching the prototype. A Failure on
 * the way is thrown again with the layout's path in front.
 */
#include "platform/widgets/Layout.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Failure.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/LayoutControls.h"
#include "platform/widgets/LayoutParser.h"

namespace tovrane {
namespace {

constexpr std::string_view kSharedStyles = "ccs/styles.csb";

enum class Fill { Screen, Cover };
enum class TouchRule { Block, Pass, None };

/// Negative on a screen shorter than the one layouts are written for.
float extraHeight() {
    return screenSize().height - Stage::kReferenceHeight;
}

// Takes the larger of the two ratios, so no strip of the screen stays bare: a 100 x 50 picture on
// a 300 x 300 screen is scaled by 6, to 600 x 300. An empty picture has no proportions to keep and
// gets the screen's size.
Size covering(Size picture, Size screen) {
    if (picture.empty()) return screen;
    const float scale = std::max(screen.width / picture.width, screen.height / picture.height);
    return {picture.width * scale, picture.height * scale};
}

// The order counts, as each step starts from the size left by the one before: "stretch" adds its
// share of the extra height to "size", "cover" scales that result, and "screen" replaces it.
void readSize(LayoutElement& element, Node& node) {
    if (const auto size = element.size("size")) node.setSize(*size);
    if (const auto share = element.number("stretch"))
        node.setSize({node.size().width, node.size().height + *share * extraHeight()});
    if (const auto fill = element.choice<Fill>("fill", {{"screen", Fill::Screen}, {"cover", Fill::Cover}}))
        node.setSize(fill == Fill::Cover ? covering(node.size(), screenSize()) : screenSize());
}

void readPlace(LayoutElement& element, Node& node, Size parent) {
    const Vec2 from = element.boxPoint("from").value_or(kAnchorCenter);
    // With 100 of extra height, "top" moves the node up by 50 and "bottom" down by 50. In a
    // centred parent of the reference height, it so keeps its distance to that edge of the screen.
    const float pinShare = element.choice<float>("pin", {{"top", 0.5F}, {"bottom", -0.5F}}).value_or(0);
    node.setPosition(parent.at(from) + element.point("at").value_or(Vec2{}) + Vec2{0, pinShare * extraHeight()});
    node.setFollowedPoint(from);
    node.setAnchor(element.boxPoint("anchor").value_or(kAnchorCenter));
    node.setZ(element.integer("z").value_or(0));
    node.setRotation(element.number("rotation").value_or(0));
    // With a single number, front and back are the same value, so both axes scale alike.
    if (const auto scale = element.numbers("scale", {1, 2})) node.setScale(scale->front(), scale->back());
}

void readLooks(LayoutElement& element, Node& node) {
    if (const auto color = element.color("color")) node.setColor(*color);
    if (const auto opacity = element.integer("opacity")) node.setOpacity(*opacity);
    if (const auto gray = element.flag("gray")) node.setGray(*gray);
    if (const auto visible = element.flag("visible")) node.setVisible(*visible);
    if (const auto clip = element.flag("clip")) node.setClipsChildren(*clip);
}

void readBarriers(LayoutElement& element, Node& node) {
    using enum TouchRule;
    // Without "touch", whatever the control set up for itself stays in force.
    if (const auto rule = element.choice<TouchRule>("touch", {{"block", Block}, {"pass", Pass}, {"none", None}})) {
        node.setTouchable(rule != None);
        node.setSwallowsTouches(rule != Pass);
    }
    const bool opaque = element.flag("opaque").value_or(false);
    node.setCoversScreen(opaque);
    // An opaque node is modal as well, unless "modal" says otherwise.
    node.setModal(element.flag("modal").value_or(opaque));
}

std::shared_ptr<Node> build(LayoutElement& element, Size parent) {
    std::shared_ptr<Node> node = makeControl(element);
    node->setName(element.textOrEmpty("name"));
    node->setTag(element.integer("tag").value_or(0));
    readSize(element, *node);
    readPlace(element, *node, parent);
    readLooks(element, *node);
    readBarriers(element, *node);
    // Must follow all the readers, since an attribute counts as known only once it was read. A
    // misspelt one, or one meant for another kind of control, fails here.
    element.requireAllRead();
    // Children need this node's final size, because their "from" point is taken in it.
    for (LayoutElement& child : element.children()) node->addChild(build(child, node->size()));
    return node;
}

std::string readSource(std::string_view path) {
    std::optional<std::string> source = Stage::current().resources().text(path);
    if (!source) throw Failure(fmt::format("the file {} is missing", path));
    return *std::move(source);
}

void collectPictures(const Node& node, std::vector<std::string>& names) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->pictureName().empty())
        names.push_back(sprite->pictureName());
    for (const std::shared_ptr<Node>& child : node.children()) collectPictures(*child, names);
}

std::shared_ptr<Node> buildLayout(std::string_view path) {
    try {
        // The shared styles are read inside this try as well, so a failure there also names the
        // layout that wanted them.
        LayoutElement root = parseLayout(readSource(path), [] { return readSource(kSharedStyles); });
        std::shared_ptr<Node> node = build(root, {});
        node->setSource(std::string(path));
        return node;
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", path, failure.what()));
    }
}

}  // namespace

namespace {

// Passes a builder rather than a finished tree, so a layout already held is not parsed again. The
// reference is to the shared prototype; clone it before changing anything.
const Node& prototypeOf(std::string_view path) {
    return Stage::current().resources().prototype(path, [path] { return buildLayout(path); });
}

}  // namespace

std::shared_ptr<Node> loadLayout(std::string_view path) {
    return prototypeOf(path).clone();
}

std::vector<std::string> picturesOfLayout(std::string_view path) {
    std::vector<std::string> names;
    collectPictures(prototypeOf(path), names);
    // unique() drops only equal neighbours, so the names must be sorted first.
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

}  // namespace tovrane
