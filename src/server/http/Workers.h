#pragma once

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

/// Threads for work that may wait. Each kind of work queues apart, and the kinds take turns, so that a crowd of
/// requests of one kind keeps one of another waiting for no more than one of them per thread.
class Workers {
public:
    explicit Workers(unsigned threads);
    /// Joins.
    ~Workers();

    void post(std::string_view kind, std::function<void()> task);
    /// Runs all that is queued, then ends the threads. Nothing may be posted after this.
    void join();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, std::deque<std::function<void()>>, std::less<>> queues_;
    /// The kinds that have work, the next to be served first.
    std::deque<std::string> turns_;
    bool isJoining_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tovrane::server
