#include "server/store/WriterTurn.h"

#include <optional>

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;

thread_local std::chrono::nanoseconds heldBefore{};
/// When this thread took the turn it holds; empty while it holds none.
thread_local std::optional<steady_clock::time_point> takenAt;

}  // namespace

bool WriterTurn::try_lock_until(Deadline deadline) {
    std::unique_lock lock(mutex_);
    if (!isHeld_ && waiting_.empty()) {
        isHeld_ = true;
    } else {
        auto waiter = waiting_.emplace(waiting_.end());
        const bool isServed = waiter->turn.wait_until(lock, deadline, [&] { return waiter->isServed; });
        // Served or not, the place is left: a turn handed over is this thread's.
        waiting_.erase(waiter);
        if (!isServed) return false;
    }
    takenAt = steady_clock::now();
    return true;
}

void WriterTurn::unlock() {
    if (takenAt) heldBefore += steady_clock::now() - *takenAt;
    takenAt.reset();
    const std::scoped_lock lock(mutex_);
    // Handed to the first that asked and is not yet served, so that nobody can take it in between.
    for (Waiter& waiter : waiting_) {
        if (waiter.isServed) continue;
        waiter.isServed = true;
        waiter.turn.notify_one();
        return;
    }
    isHeld_ = false;
}

std::chrono::nanoseconds WriterTurn::heldByThisThread() {
    return heldBefore + (takenAt ? steady_clock::now() - *takenAt : std::chrono::nanoseconds{});
}

}  // namespace tovrane::server
