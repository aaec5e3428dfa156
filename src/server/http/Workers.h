#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tovrane::server {

/// Threads for work that may wait. Each kind of work queues apart, and of those that wait the kind that has had the
/// least of the threads' time goes next, so that slow work takes no more of them than quick work of another kind
/// while both wait: a crowd of slow requests keeps a quick one waiting for about one of them, and does not hold a
/// queue of quick ones to its own rate. Within a kind, the owners take turns, so that one player's many requests
/// keep another's waiting for no more than one of them each.
class Workers {
public:
    explicit Workers(unsigned threads);
    /// Joins.
    ~Workers();

    void post(std::string_view kind, std::string_view owner, std::function<void()> task);
    /// Runs all that is queued, then ends the threads. Nothing may be posted after this.
    void join();

private:
    using Duration = std::chrono::steady_clock::duration;
    using Task = std::function<void()>;

    struct Kind {
        std::map<std::string, std::deque<Task>, std::less<>> owners;
        /// The owners that have work, the next to be served first.
        std::deque<std::string> turns;
        /// The threads' time that its work has had, counted as its typical time when the work starts and corrected
        /// when it ends, so that work under way counts at once.
        Duration used{};
        Duration typical{};
    };

    void serve();
    /// The waiting kind that has had the least time; none when nothing waits.
    Kind* next();

    std::mutex mutex_;
    std::condition_variable ready_;
    /// Every kind that has been posted: there are as many as there are actions.
    std::map<std::string, Kind, std::less<>> kinds_;
    /// The time of the kind served last. A kind that had nothing waiting starts from it, so that it neither gains
    /// from having been idle nor waits for what the others had meanwhile.
    Duration served_{};
    std::size_t waiting_ = 0;
    bool isJoining_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tovrane::server
