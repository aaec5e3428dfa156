#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>

namespace tovrane::server {

/// The one writer of a SQLite database in this process, given in the order asked: a thread that asked first is
/// served first, whoever wakes first. Hands over without a gap, and counts how long each thread has held it. Named
/// as a timed lock is, so that `std::unique_lock` holds it.
class WriterTurn {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// False when the turn did not come by `deadline`; the place in the queue is then given up.
    bool try_lock_until(Deadline deadline);
    /// Only by the thread that took it.
    void unlock();

    /// How long the calling thread has held any writer's turn, all told, including one it holds now.
    static std::chrono::nanoseconds heldByThisThread();

private:
    struct Waiter {
        std::condition_variable turn;
        bool isServed = false;
    };

    std::mutex mutex_;
    bool isHeld_ = false;
    /// Those that wait, the first to ask first.
    std::list<Waiter> waiting_;
};

}  // namespace tovrane::server
