#pragma once

#include <chrono>
#include <mutex>

namespace tovrane::server {

/// The one writer of a SQLite database in this process, which counts how long each thread has held it, so that the
/// queues can charge a kind of request for the writes it kept others waiting for. Whoever is running when it comes
/// free takes it: handing it to the first to ask instead left it idle while that thread woke, and cost a third of
/// the spends that SQLite can take in a second. Named as a timed lock is, so that `std::unique_lock` holds it.
class WriterTurn {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// False when the turn did not come by `deadline`.
    bool try_lock_until(Deadline deadline);
    /// Only by the thread that took it.
    void unlock();

    /// How long the calling thread has held any writer's turn, all told, including one it holds now.
    static std::chrono::nanoseconds heldByThisThread();

private:
    std::timed_mutex writer_;
};

}  // namespace tovrane::server
