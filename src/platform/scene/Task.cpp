/*
 * Builds the timers as tasks whose step functions keep their own countdown and subtract the time
 * passed in each frame.
 */
#include "platform/scene/Task.h"

namespace tovrane {

std::shared_ptr<Task> Task::after(double seconds, std::function<void()> callback) {
    return std::make_shared<Task>(
        Task{[left = seconds, callback = std::move(callback)](Task& self, double passed) mutable {
            left -= passed;
            if (left > kTimeTolerance) return;
            // Set before the callback, which therefore already sees the task as inactive.
            self.ended = true;
            callback();
        }});
}

std::shared_ptr<Task> Task::every(double seconds, std::function<void()> callback) {
    if (seconds <= kTimeTolerance) return everyFrame([callback = std::move(callback)](double) { callback(); });
    return std::make_shared<Task>(
        Task{[seconds, left = seconds, callback = std::move(callback)](Task& self, double passed) mutable {
            left -= passed;
            // Catches up after a long frame: with 0.5 seconds and 1.2 passed, left goes from -0.7
            // to 0.3 in two calls. A callback that cancels the task stops the rest.
            while (left <= kTimeTolerance && !self.ended) {
                left += seconds;
                callback();
            }
        }});
}

std::shared_ptr<Task> Task::everyFrame(std::function<void(double)> callback) {
    return std::make_shared<Task>(Task{[callback = std::move(callback)](Task&, double passed) { callback(passed); }});
}

}  // namespace tovrane
