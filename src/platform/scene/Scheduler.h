#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Task.h"

namespace tovrane {

/// A timer that stops when this handle is cancelled, replaced or destroyed. It may outlive its scheduler.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    explicit Timer(TaskHandle task) : task_(std::move(task)) {}
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept {
        if (this != &other) {
            cancel();
            task_ = std::move(other.task_);
        }
        return *this;
    }
    ~Timer() { cancel(); }

    void cancel() { task_.cancel(); }
    bool active() const { return task_.active(); }

private:
    TaskHandle task_;
};

/// Timers that belong to no node. Callbacks run in the order they were started, never before the next frame, and
/// may start or cancel any timer, their own included.
class Scheduler {
public:
    Timer after(double seconds, std::function<void()> callback);
    /// Fires once for each interval that has passed, so several times in a long frame.
    Timer every(double seconds, std::function<void()> callback);
    Timer everyFrame(std::function<void(double seconds)> callback);
    /// A one-shot that nothing can cancel: the callback must own or weakly hold all it touches.
    void afterDetached(double seconds, std::function<void()> callback);

    TaskHandle start(std::shared_ptr<Task> task);
    void update(double seconds);
    /// The seconds of every frame so far: a clock that nobody can set back, and that stands still between frames.
    double elapsed() const { return elapsed_; }

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    double elapsed_ = 0;
};

}  // namespace tovrane
