#pragma once

#include <memory>
#include <utility>

namespace tovrane {

class Node;

/// A reference that does not keep a node alive. Unlike a `weak_ptr` it can be taken in the node's constructor.
template <class T = Node>
class WeakNode {
public:
    WeakNode() = default;
    explicit WeakNode(std::weak_ptr<Node> lifeline) : lifeline_(std::move(lifeline)) {}

    /// Null once the node is destroyed (and until its constructor has returned).
    std::shared_ptr<T> lock() const {
        T* node = static_cast<T*>(lifeline_.lock().get());
        return node ? std::static_pointer_cast<T>(node->weak_from_this().lock()) : nullptr;
    }
    void reset() { lifeline_.reset(); }

private:
    std::weak_ptr<Node> lifeline_;
};

}  // namespace tovrane
