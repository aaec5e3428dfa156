/*
 * Holds at most one undo function and runs it at most once, since moving empties the source.
 */
#pragma once

#include <functional>
#include <utility>

namespace tovrane {

/// Undoes a registration when it is cancelled, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        // Emptied before the call, so an undo that leads back to this cancel() finds nothing to
        // run again.
        if (const auto undo = std::exchange(undo_, nullptr)) undo();
    }

private:
    std::function<void()> undo_;
};

}  // namespace tovrane
