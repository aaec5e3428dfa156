/*
 * Keeps the scene tree together: ownership of children, entering and leaving the scene, lookup by
 * name, cloning, transforms, touches and timed tasks. A parent owns its children through shared
 * pointers, while `parent_` is a plain pointer that must be cleared whenever the link ends. attach
 * and removeFromParent change the links and call enter or exit when the scene is involved. Tasks
 * are kept in `tasks_`, handed to the scheduler while the node is in the scene, and stopped
 * through their shared `ended` flag.
 */
#include "platform/scene/Node.h"

#include <cmath>
#include <numbers>
#include <typeinfo>

#include <fmt/core.h>

#include "base/Failure.h"
#include "platform/actions/Action.h"
#include "platform/scene/Stage.h"

namespace tovrane {

// A clone is a node of its own: no owner, parent or children of the original.
Node::Node(const Node& other)  // NOLINT(bugprone-copy-constructor-init)
    : std::enable_shared_from_this<Node>(), traits_(other.traits_), name_(other.name_), source_(other.source_) {}

// Children may outlive this node through other handles, so their pointers back to it are cleared.
// Tasks are marked ended because an action's step captures this node by plain pointer.
Node::~Node() {
    endTasks();
    for (const auto& child : children_) child->parent_ = nullptr;
}

// Holds its own handle on the child, which may be taken away again while it enters.
void Node::attach(std::shared_ptr<Node> child, std::optional<int> z) {  // NOLINT(performance-unnecessary-value-param)
    // Both checks come before any change, so a refused child stays where it was.
    require(child != nullptr, "A child cannot be null");
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_)
        require(ancestor != child.get(), "A node cannot be added below itself");
    child->removeFromParent();
    child->parent_ = this;
    // The z must be set before insertInOrder, which sorts by it, and the child must be linked
    // before it enters.
    if (z) child->traits_.z = *z;
    insertInOrder(child);
    if (inScene_) child->enter();
}

// upper_bound finds the place after all children of equal z: with z values 0, 0, 5, a new child of
// z 0 goes to index 2. This relies on the list being sorted already.
void Node::insertInOrder(std::shared_ptr<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->z(), {}, [](const auto& node) { return node->z(); });
    children_.insert(place, std::move(child));
    requestArrange();
}

// `child` must be in the list. The search runs from the back, where removeAllChildren takes its
// nodes. A reverse iterator's base lies one element further on, hence the std::prev.
std::shared_ptr<Node> Node::takeChild(const Node& child) {
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& node) { return node.get() == &child; });
    std::shared_ptr<Node> taken = std::move(*found);
    children_.erase(std::prev(found.base()));
    requestArrange();
    return taken;
}

// `self` keeps the node alive through this call, and the stage's list holds it beyond that. exit
// runs while the parent is still linked, so onExit can reach it.
void Node::removeFromParent() {
    if (!parent_) return;
    const std::shared_ptr<Node> self = shared_from_this();
    if (Stage::exists()) Stage::current().removedNodes_.push_back(self);
    if (inScene_) exit();
    // `onExit` may have removed it already.
    if (parent_) std::exchange(parent_, nullptr)->takeChild(*this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// Taking the node out and putting it back restores the order without leaving or entering the
// scene.
void Node::setZ(int z) {
    traits_.z = z;
    if (parent_) parent_->insertInOrder(parent_->takeChild(*this));
}

// Both walk a copy of the children, since the notifications may add and remove any node.
void Node::enter() {
    // Set first, so that a child or task added during the notifications starts by itself. The
    // checks below then skip children that have already entered or have moved away, and onEnter is
    // left out if the node was removed meanwhile.
    inScene_ = true;
    for (const OwnTask& own : tasks_) Stage::current().scheduler().start(own.task);
    for (const auto& child : std::vector(children_))
        if (inScene_ && child->parent_ == this && !child->inScene_) child->enter();
    if (inScene_) guarded([this] { onEnter(); });
}

void Node::exit() {
    // Cleared first, so that a removal from within onExit does not exit again.
    inScene_ = false;
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this && child->inScene_) child->exit();
    guarded([this] { onExit(); });
    // Comes after onExit to end tasks started there too. The list is emptied, so a node that
    // returns to the scene has to start its tasks anew.
    endTasks();
    std::exchange(subscriptions_, {}).clear();
}

bool Node::showing() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible()) return false;
    return inScene_;
}

// Resolves one name, then searches for the rest below that node. There is no going back: for
// "a/b", if the first "a" found has no "b", the result is null even if another "a" has one.
Node* Node::descendant(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* first = descendantNamed(path.substr(0, slash));
    return first && slash != path.npos ? first->descendant(path.substr(slash + 1)) : first;
}

// Below the direct children the search goes depth first, so a match deep in the first child comes
// before a direct child of the second.
Node* Node::descendantNamed(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    for (const auto& child : children_)
        if (Node* found = child->descendantNamed(name)) return found;
    return nullptr;
}

// The first non-empty source names the layout: the node's own, then a child's, then the nearest
// ancestor's.
void Node::failToFind(std::string_view path) const {
    // A screen searches from itself, with its layout as a child; a control searches from inside the layout.
    std::string_view layout = source_;
    for (const auto& child : children_)
        if (layout.empty()) layout = child->source_;
    for (const Node* node = parent_; node && layout.empty(); node = node->parent_) layout = node->source_;
    throw Failure(fmt::format("{}: the control \"{}\" is {}", layout.empty() ? "(no layout)" : layout, path,
                              descendant(path) ? "of another kind" : "missing"));
}

std::shared_ptr<Node> Node::clone() const {
    std::shared_ptr<Node> copy = cloneSelf();
    const Node& made = *copy;
    // A subclass that does not override cloneSelf would yield an object of its base class;
    // comparing the dynamic types catches that.
    require(typeid(made) == typeid(*this), "This kind of node cannot be cloned");
    copy->children_.reserve(children_.size());
    // Children are linked directly instead of through attach: their order is already right, and
    // the copy is not in the scene.
    for (const auto& child : children_) copy->children_.emplace_back(child->clone())->parent_ = copy.get();
    return copy;
}

// The copy constructor is protected, which std::make_shared cannot reach.
std::shared_ptr<Node> Node::cloneSelf() const {
    return std::shared_ptr<Node>(new Node(*this));
}

// The deleter does nothing, so this pointer only signals life: weak pointers to it expire with the
// member. Locking one does not prolong the node's life.
std::weak_ptr<Node> Node::lifeline() {
    if (!lifeline_) lifeline_.reset(this, [](Node*) {});
    return lifeline_;
}

void Node::keep(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void Node::centerOnScreen() {
    setPosition(parent_ ? parent_->toLocal(screenCenter()) : screenCenter());
}

// Moves each child by its share of the growth: when the width goes from 100 to 140, a child
// following fraction 1 moves 40 to the right and one following 0 stays.
void Node::resizeBox(Size size) {
    if (size == traits_.size) return;
    const Size growth{size.width - traits_.size.width, size.height - traits_.size.height};
    traits_.size = size;
    for (const auto& child : children_) child->moveBy(growth.at(child->traits_.followedPoint));
    requestArrange();
    if (parent_) parent_->requestArrange();
}

// The flag is cleared before arranging, so a request made meanwhile is kept for the next call.
void Node::arrangeIfNeeded() {
    if (std::exchange(needsArranging_, false)) arrange();
}

Transform Node::localTransform() const {
    Transform transform{traits_.scale.x, 0, 0, traits_.scale.y, traits_.position.x, traits_.position.y};
    if (traits_.rotation != 0) {
        const float radians = traits_.rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        transform.a = cos * traits_.scale.x;
        transform.b = -sin * traits_.scale.x;
        transform.c = sin * traits_.scale.y;
        transform.d = cos * traits_.scale.y;
    }
    // The rightmost factor applies first: the anchor is brought to the origin, then come scaling,
    // turning and the move to the position.
    return transform * Transform::translation(size().at(anchor()) * -1);
}

Transform Node::worldTransform() const {
    if (!parent_) return localTransform();
    // Arranging may move this node, so it must happen before localTransform reads the position.
    parent_->arrangeIfNeeded();
    return parent_->worldTransform() * localTransform();
}

// An empty handler removes the current one, yet the node still becomes touchable.
void Node::onTouch(TouchHandler handler) {
    touchHandler_ = handler ? std::make_shared<const TouchHandler>(std::move(handler)) : nullptr;
    setTouchable(true);
}

void Node::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) handler();
    });
}

void Node::handleTouch(const Touch& touch) {
    // The copy keeps a handler alive while it replaces itself.
    if (const auto handler = touchHandler_) (*handler)(touch);
}

TaskHandle Node::run(Action action) {
    auto step = [this, action = std::move(action), play = Action::Play()](Task& self, double seconds) mutable {
        try {
            // The action starts at its first step, not in run, so it sees the node as it is then.
            if (!play) play = action.start(*this, self);
            if (play(seconds)) self.ended = true;
        } catch (...) {
            // Marked ended before rethrowing, so that a failed action is not stepped again.
            self.ended = true;
            throw;
        }
    };
    return startTask(std::make_shared<Task>(Task{std::move(step)}), true);
}

void Node::stopActions() {
    for (const OwnTask& own : tasks_)
        if (own.isAction) own.task->ended = true;
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, [](const OwnTask& own) { return own.isAction && !own.task->ended; });
}

TaskHandle Node::after(double seconds, std::function<void()> callback) {
    return startTask(Task::after(seconds, std::move(callback)), false);
}

TaskHandle Node::every(double seconds, std::function<void()> callback) {
    return startTask(Task::every(seconds, std::move(callback)), false);
}

TaskHandle Node::everyFrame(std::function<void(double)> callback) {
    return startTask(Task::everyFrame(std::move(callback)), false);
}

// Ended tasks are dropped here, as stopActions only marks them. Outside the scene the task is just
// stored, and enter starts it.
TaskHandle Node::startTask(std::shared_ptr<Task> task, bool isAction) {
    std::erase_if(tasks_, [](const OwnTask& own) { return own.task->ended; });
    tasks_.push_back({task, isAction});
    return inScene_ ? Stage::current().scheduler().start(std::move(task)) : TaskHandle(task);
}

void Node::endTasks() {
    for (const OwnTask& own : std::exchange(tasks_, {})) own.task->ended = true;
}

}  // namespace tovrane
