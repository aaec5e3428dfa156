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

void Workers::post(std::string_view kind, std::string_view owner, std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex_);
        auto found = kinds_.find(kind);
        if (found == kinds_.end()) found = kinds_.try_emplace(std::string(kind)).first;
        Kind& queue = found->second;
        if (queue.turns.empty()) queue.used = std::max(queue.used, served_);
        auto tasks = queue.owners.find(owner);
        if (tasks == queue.owners.end()) {
            tasks = queue.owners.try_emplace(std::string(owner)).first;
            queue.turns.emplace_back(owner);
        }
        tasks->second.push_back(std::move(task));
        ++waiting_;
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

Workers::Kind* Workers::next() {
    Kind* least = nullptr;
    for (auto& [name, kind] : kinds_) {
        if (!kind.turns.empty() && (!least || kind.used < least->used)) least = &kind;
    }
    return least;
}

void Workers::serve() {
    for (;;) {
        Task task;
        Kind* kind = nullptr;
        Duration charged{};
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return isJoining_ || waiting_ > 0; });
            if (waiting_ == 0) return;
            kind = next();
            const auto owner = kind->owners.find(kind->turns.front());
            task = std::move(owner->second.front());
            owner->second.pop_front();
            kind->turns.pop_front();
            if (owner->second.empty()) {
                kind->owners.erase(owner);
            } else {
                kind->turns.push_back(owner->first);
            }
            --waiting_;
            served_ = std::max(served_, kind->used);
            charged = kind->typical;
            kind->used += charged;
        }
        const auto start = std::chrono::steady_clock::now();
        task();
        const Duration took = std::chrono::steady_clock::now() - start;
        const std::scoped_lock lock(mutex_);
        // Kinds live as long as the workers, so the pointer holds.
        kind->used += took - charged;
        kind->typical = (kind->typical * 7 + took) / 8;
    }
}

}  // namespace tovrane::server
