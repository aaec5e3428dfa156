#include "server/http/Workers.h"

#include <algorithm>

namespace tovrane::server {

Workers::Workers(unsigned threads) {
    threads = std::max(threads, 1U);
    threads_.reserve(threads);
    for (unsigned index = 0; index < threads; ++index) threads_.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    join();
}

void Workers::post(std::string_view kind, std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex_);
        auto queue = queues_.find(kind);
        if (queue == queues_.end()) {
            queue = queues_.try_emplace(std::string(kind)).first;
            turns_.emplace_back(kind);
        }
        queue->second.push_back(std::move(task));
    }
    ready_.notify_one();
}

void Workers::join() {
    {
        const std::scoped_lock lock(mutex_);
        isJoining_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

void Workers::serve() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return isJoining_ || !turns_.empty(); });
            if (turns_.empty()) return;
            const auto queue = queues_.find(turns_.front());
            task = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty()) {
                queues_.erase(queue);
                turns_.pop_front();
            } else {
                turns_.push_back(std::move(turns_.front()));
                turns_.pop_front();
            }
        }
        task();
    }
}

}  // namespace tovrane::server
