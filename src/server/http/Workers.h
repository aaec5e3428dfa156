#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tovrane::server {

/// Threads for work that may wait. Each kind of work queues apart, and of those that wait the kind that has had the
/// least of the processor's time and of SQLite's writer goes next, so that slow work takes no more of them than quick
/// work of another kind while both wait: a crowd of slow requests keeps a quick one waiting for about one of them, and
/// does not hold a queue of quick ones to its own rate; nor does a crowd take more than half the threads while another
/// kind waits. Within a kind, the owners take turns, and an owner has two threads at a time at most, so that one
/// player's many requests keep nobody else's waiting: more would only wait for each other's locks.
class Workers {
public:
    explicit Workers(unsigned threads);
    /// Joins.
    ~Workers();

    void post(std::string_view kind, std::string_view owner, std::function<void()> task);
    /// Runs all that is queued, then ends the threads. Nothing may be posted after this.
    void join();

private:
    using Duration = std::chrono::nanoseconds;
    using Task = std::function<void()>;

    struct Kind {
        std::map<std::string, std::deque<Task>, std::less<>> owners;
        /// The owners that have work, the next to be served first.
        std::deque<std::string> turns;
        /// The processor's and the writer's time that its work has had, counted as its typical time when the work
        /// starts and corrected when it ends, so that work under way counts at once.
        Duration used{};
        Duration typical{};
        /// Of that, SQLite's writer.
        Duration typicalWriter{};
        int running = 0;
    };

    struct Next {
        Kind* kind;
        std::deque<std::string>::iterator turn;
    };

    void serve();
    /// Of the waiting kinds that have an owner without work under way, the one that has had the least time, and that
    /// owner; none when there is none. While others wait, a kind has half the threads at most: work that waits for
    /// the same lock as another's costs little of the processor, and would otherwise take every thread. While more
    /// than one kind that mostly holds SQLite's writer has work, each has a quarter of the threads at most: SQLite
    /// writes one at a time, so more would only queue for the writer ahead of the other kind's next write.
    std::optional<Next> next();
    std::optional<Next> next(int mostRunning);

    std::mutex mutex_;
    std::condition_variable ready_;
    /// Every kind that has been posted: there are as many as there are actions.
    std::map<std::string, Kind, std::less<>> kinds_;
    /// The time of the kind served last, the least of those that could be. A kind that had nothing waiting starts from
    /// it, so that it neither gains from having been idle nor waits for what the others had meanwhile.
    Duration served_{};
    /// The owners that have work under way, and how much.
    std::map<std::string, int, std::less<>> running_;
    bool isJoining_ = false;
    int threadCount_ = 1;
    std::vector<std::thread> threads_;
};

}  // namespace tovrane::server
