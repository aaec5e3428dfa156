#include "platform/scene/Scheduler.h"

#include "base/Failure.h"

namespace tovrane {

Timer Scheduler::after(double seconds, std::function<void()> callback) {
    return Timer(start(Task::after(seconds, std::move(callback))));
}

Timer Scheduler::every(double seconds, std::function<void()> callback) {
    return Timer(start(Task::every(seconds, std::move(callback))));
}

Timer Scheduler::everyFrame(std::function<void(double)> callback) {
    return Timer(start(Task::everyFrame(std::move(callback))));
}

void Scheduler::afterDetached(double seconds, std::function<void()> callback) {
    start(Task::after(seconds, std::move(callback)));
}

TaskHandle Scheduler::start(std::shared_ptr<Task> task) {
    return TaskHandle(tasks_.emplace_back(std::move(task)));
}

void Scheduler::update(double seconds) {
    elapsed_ += seconds;
    // By index: callbacks append to the list, and what they append waits for the next frame.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.ended) guarded([&] { task.step(task, seconds); });
        // A node may hold on to its ended task, which must not hold on to what its callback captured.
        if (task.ended) task.step = nullptr;
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->step; });
}

}  // namespace tovrane
