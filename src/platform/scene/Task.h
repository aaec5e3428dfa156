#pragma once

#include <functional>
#include <memory>

namespace tovrane {

/// Frame times are summed, so a moment counts as reached this many seconds early.
inline constexpr double kTimeTolerance = 1e-7;

/// Work that is advanced once a frame until it ends: what timers and running actions are made of.
struct Task {
    std::function<void(Task& self, double seconds)> step;
    bool ended = false;

    static std::shared_ptr<Task> after(double seconds, std::function<void()> callback);
    static std::shared_ptr<Task> every(double seconds, std::function<void()> callback);
    static std::shared_ptr<Task> everyFrame(std::function<void(double seconds)> callback);
};

/// A way to end a task early. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

    void cancel() {
        if (const auto task = task_.lock()) task->ended = true;
    }
    bool active() const {
        const auto task = task_.lock();
        return task && !task->ended;
    }

private:
    std::weak_ptr<Task> task_;
};

}  // namespace tovrane
