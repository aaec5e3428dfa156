#include "server/store/WriterTurn.h"

#include <optional>
#include <thread>

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;

thread_local std::chrono::nanoseconds heldBefore{};
thread_local std::chrono::nanoseconds nextInLine{};
/// When this thread took the turn it holds; empty while it holds none.
thread_local std::optional<steady_clock::time_point> takenAt;

}  // namespace

bool WriterTurn::try_lock_until(Deadline deadline) {
    std::unique_lock lock(mutex_);
    if (!isHeld_ && waiting_.empty()) {
        isHeld_ = true;
    } else {
        auto waiter = waiting_.emplace(waiting_.end());
        const bool isServed = awaitTurn(lock, *waiter, deadline);
        // Served or not, the place is left: a turn handed over is this thread's.
        waiting_.erase(waiter);
        if (!waiting_.empty()) waiting_.front().turn.notify_one();
        if (!isServed) return false;
    }
    takenAt = steady_clock::now();
    return true;
}

bool WriterTurn::awaitTurn(std::unique_lock<std::mutex>& lock, Waiter& waiter, Deadline deadline) {
    waiter.turn.wait_until(lock, deadline, [&] { return waiter.isServed || &waiting_.front() == &waiter; });
    if (waiter.isServed || &waiting_.front() != &waiter) return waiter.isServed;
    lock.unlock();
    const auto awake = steady_clock::now();
    for (auto now = awake; !waiter.isServed.load(std::memory_order_acquire) && now < deadline;
         now = steady_clock::now()) {
        std::this_thread::yield();
    }
    nextInLine += steady_clock::now() - awake;
    lock.lock();
    return waiter.isServed;
}

void WriterTurn::unlock() {
    if (takenAt) heldBefore += steady_clock::now() - *takenAt;
    takenAt.reset();
    const std::scoped_lock lock(mutex_);
    // Handed to the first that asked, who is already awake, so that nobody can take it in between.
    if (waiting_.empty()) {
        isHeld_ = false;
        return;
    }
    waiting_.front().isServed.store(true, std::memory_order_release);
    waiting_.front().turn.notify_one();
}

std::chrono::nanoseconds WriterTurn::heldByThisThread() {
    return heldBefore + (takenAt ? steady_clock::now() - *takenAt : std::chrono::nanoseconds{});
}

std::chrono::nanoseconds WriterTurn::nextInLineByThisThread() {
    return nextInLine;
}

}  // namespace tovrane::server
