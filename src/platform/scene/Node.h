#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/Subscription.h"
#include "platform/scene/Task.h"
#include "platform/scene/Touch.h"
#include "platform/scene/WeakNode.h"

namespace tovrane {

class Action;
class Renderer;

/// What a node inherits from its ancestors while it is drawn.
struct DrawState {
    Transform transform;  ///< From the node's box to the screen.
    float opacity = 1;
    bool gray = false;
};

/// An element of the scene graph, owned by its parent and always made by `add` or `std::make_shared`.
///
/// A node has a box (empty for a plain node). Its position says where its anchor lies, measured from the lower-left
/// corner of its parent's box. A removed node lives on until the current frame or touch has been dealt with, so a
/// handler may remove its own panel and carry on.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kOpaque = 255;

    Node() = default;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// A child that has a parent is taken from it. Without `z` the child keeps its own.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child, std::optional<int> z = std::nullopt) {
        attach(child, z);
        return *child;
    }
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by age. Children of negative z lie behind their parent.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    bool inScene() const { return inScene_; }

    /// The descendant at "a/b": each name is sought among the children first, then below each child in turn.
    /// Fails, naming the layout and the control, when there is none or it is not a `T`.
    template <class T = Node>
    T& find(std::string_view path) const {
        T* found = tryFind<T>(path);
        if (!found) failToFind(path);
        return *found;
    }
    template <class T = Node>
    T* tryFind(std::string_view path) const {
        return dynamic_cast<T*>(descendant(path));
    }
    /// A deep copy of the looks, without handlers, actions or timers. Only the platform's own node classes have one.
    std::shared_ptr<Node> clone() const;

    template <class T = Node>
    WeakNode<T> weakSelf() {
        return WeakNode<T>(lifeline());
    }
    /// Wraps a callback that may capture `this`, so that it does nothing once this node is destroyed.
    template <class Callback>
    auto whileAlive(Callback callback) {
        return [self = weakSelf(), callback = std::move(callback)](auto&&... args) {
            if (const auto alive = self.lock()) callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Holds a registration until this node leaves the scene or is destroyed.
    void keep(Subscription subscription);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return traits_.tag; }
    void setTag(int tag) { traits_.tag = tag; }
    int z() const { return traits_.z; }
    /// Also brings the node in front of its siblings of the same z.
    void setZ(int z);
    /// The layout file this tree was loaded from, for error messages.
    void setSource(std::string path) { source_ = std::move(path); }

    // Place

    Vec2 position() const { return traits_.position; }
    void setPosition(Vec2 position) { traits_.position = position; }
    void setX(double x) { setPosition({x, position().y}); }
    void setY(double y) { setPosition({position().x, y}); }
    void moveBy(Vec2 offset) { setPosition(position() + offset); }
    /// Puts the anchor at the middle of the screen, wherever the parent is.
    void centerOnScreen();
    /// The point of the box, as a fraction of it, that is positioned, and about which the node scales and turns.
    Vec2 anchor() const { return traits_.anchor; }
    void setAnchor(Vec2 anchor) { traits_.anchor = anchor; }
    Size size() const { return traits_.size; }
    virtual void setSize(Size size) { resizeBox(size); }
    /// When the parent's box changes size, this node keeps its distance from that fraction of it.
    void setFollowedPoint(Vec2 fraction) { traits_.followedPoint = fraction; }
    Vec2 scale() const { return traits_.scale; }
    void setScale(double both) { setScale(both, both); }
    void setScale(double x, double y) { traits_.scale = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return traits_.rotation; }
    void setRotation(double degrees) { traits_.rotation = static_cast<float>(degrees); }

    /// The box in the node's own coordinates, and on the screen.
    Rect box() const { return {Vec2{}, size()}; }
    Rect worldBox() const { return worldTransform().bounds(box()); }
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return toWorld(size().at(anchor())); }
    Transform localTransform() const;
    Transform worldTransform() const;

    // Looks

    bool visible() const { return traits_.visible; }
    void setVisible(bool visible) { traits_.visible = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Whether it is in the scene, and it and all its ancestors are visible.
    bool showing() const;
    /// The tint of a picture or the colour of a text. Children do not inherit it.
    Color color() const { return traits_.color; }
    void setColor(Color color) { traits_.color = color; }
    /// 0 to 255. Children fade with their parent unless cascading is turned off.
    int opacity() const { return traits_.opacity; }
    void setOpacity(int opacity) { traits_.opacity = std::clamp(opacity, 0, kOpaque); }
    void setCascadesOpacity(bool cascades) { traits_.cascadesOpacity = cascades; }
    /// Draws this node and all below it without colour.
    bool gray() const { return traits_.gray; }
    void setGray(bool gray) { traits_.gray = gray; }
    /// Children are neither drawn nor touched outside the box.
    void setClipsChildren(bool clips) { traits_.clipsChildren = clips; }
    /// A promise that this node hides the whole screen: while it shows unfaded, nothing behind it is drawn.
    void setCoversScreen(bool covers) { traits_.coversScreen = covers; }
    /// The text of a label, a field or a titled button.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    // Touches: offered to the boxes under the finger from front to back, until one swallows them

    /// Makes the node touchable. A node has one handler: this replaces the last one, also from inside it.
    void onTouch(TouchHandler handler);
    /// `onTouch` for a handler that cares only about a release on the node.
    void onTap(std::function<void()> handler);
    bool touchable() const { return traits_.touchable; }
    void setTouchable(bool touchable) { traits_.touchable = touchable; }
    /// True at first. Either way, a list still scrolls under a finger that began on one of its items.
    void setSwallowsTouches(bool swallows) { traits_.swallowsTouches = swallows; }
    /// While it shows, no touch anywhere on the screen reaches what lies behind this node.
    bool modal() const { return traits_.modal; }
    void setModal(bool modal) { traits_.modal = modal; }

    // Time. All of these wait until the node is in the scene, and end without another call when it leaves.

    TaskHandle run(Action action);
    /// Leaves the timers running.
    void stopActions();
    bool hasActions() const;
    TaskHandle after(double seconds, std::function<void()> callback);
    TaskHandle every(double seconds, std::function<void()> callback);
    TaskHandle everyFrame(std::function<void(double seconds)> callback);

protected:
    /// Copies the node's own looks, for `cloneSelf`.
    Node(const Node& other);
    virtual std::shared_ptr<Node> cloneSelf() const;

    /// Both are called after the children's.
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void draw(Renderer&, const DrawState&) const {}
    /// Called before and after the node and its children are drawn.
    virtual void beginDrawing(Renderer&, const DrawState&) const {}
    virtual void endDrawing(Renderer&, const DrawState&) const {}
    /// False for a child that is neither drawn nor touched for now.
    virtual bool presents(const Node& /*child*/) const { return true; }

    /// A widget's own reaction. The base calls the handler.
    virtual void handleTouch(const Touch& touch);
    /// A node that scrolls also gets the touches its descendants swallow, and the wheel.
    virtual bool scrolls() const { return false; }
    virtual void handleWheel(float /*notches*/) {}

    /// Places the children. Called before their places are next needed, once any has come, gone or changed size.
    virtual void arrange() {}
    void requestArrange() { needsArranging_ = true; }
    void arrangeIfNeeded();
    void resizeBox(Size size);

private:
    friend class Stage;
    friend class ScenePainter;
    friend class TouchRouter;

    /// All that a clone copies besides the names.
    struct Traits {
        Vec2 position;
        Vec2 anchor;
        Vec2 followedPoint;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        Color color;
        int opacity = kOpaque;
        int z = 0;
        int tag = 0;
        bool visible = true;
        bool cascadesOpacity = true;
        bool gray = false;
        bool clipsChildren = false;
        bool coversScreen = false;
        bool touchable = false;
        bool swallowsTouches = true;
        bool modal = false;
    };
    struct OwnTask {
        std::shared_ptr<Task> task;
        bool isAction;
    };

    void attach(std::shared_ptr<Node> child, std::optional<int> z);
    void insertInOrder(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node& child);
    void enter();
    void exit();
    TaskHandle startTask(std::shared_ptr<Task> task, bool isAction);
    void endTasks();
    Node* descendant(std::string_view path) const;
    Node* descendantNamed(std::string_view name) const;
    [[noreturn]] void failToFind(std::string_view path) const;
    std::weak_ptr<Node> lifeline();

    Traits traits_;
    std::string name_;
    std::string source_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<OwnTask> tasks_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<const TouchHandler> touchHandler_;
    std::shared_ptr<Node> lifeline_;  ///< Points at this node without owning it.
    bool inScene_ = false;
    bool needsArranging_ = true;
};

}  // namespace tovrane
