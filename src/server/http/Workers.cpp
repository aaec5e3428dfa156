#include "server/http/Workers.h"

#include <algorithm>

#include <time.h>

#include "server/store/SqliteWriter.h"

namespace tovrane::server {
namespace {

/// Two, so that a player's next request is read and answered while the last is in the database; more would only wait
/// for the player's own lock.
constexpr int kThreadsPerOwner = 2;

/// The processor's time that this thread has had. Waits for a lock, the disk or the database server do not count:
/// a kind whose work mostly waits is cheap to serve, and counting its waits would only hand the threads to whatever
/// it waits behind.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Workers::Workers(unsigned threads) {
    threads = std::max(threads, 1U);
    threadCount_ = static_cast<int>(threads);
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

std::optional<Workers::Next> Workers::next() {
    if (auto shared = next(std::max(threadCount_ / 2, 1))) return shared;
    return next(threadCount_);
}

std::optional<Workers::Next> Workers::next(int mostRunning) {
    // Work that holds the writer longer than it computes mostly holds it or waits for it.
    const auto writes = [](const Kind& kind) { return kind.typicalWriter * 2 > kind.typical; };
    const auto writers = std::ranges::count_if(kinds_, [&](const auto& named) {
        const Kind& kind = named.second;
        return writes(kind) && (kind.running > 0 || !kind.turns.empty());
    });
    std::optional<Next> least;
    for (auto& [name, kind] : kinds_) {
        const int most =
            writes(kind) && writers > 1 ? std::min(mostRunning, std::max(threadCount_ / 4, 1)) : mostRunning;
        if (kind.running >= most || (least && kind.used >= least->kind->used)) continue;
        // Only the few owners that have a thread now are passed over.
        const auto turn = std::ranges::find_if(kind.turns, [this](const std::string& owner) {
            const auto count = running_.find(owner);
            return count == running_.end() || count->second < kThreadsPerOwner;
        });
        if (turn != kind.turns.end()) least = Next{&kind, turn};
    }
    return least;
}

void Workers::serve() {
    for (;;) {
        Task task;
        Kind* kind = nullptr;
        std::string owner;
        Duration charged{};
        {
            std::unique_lock lock(mutex_);
            std::optional<Next> chosen;
            ready_.wait(lock, [&] {
                chosen = next();
                return chosen || (isJoining_ && running_.empty() && std::ranges::all_of(kinds_, [](const auto& named) {
                                      return named.second.turns.empty();
                                  }));
            });
            if (!chosen) return;
            kind = chosen->kind;
            owner = std::move(*chosen->turn);
            kind->turns.erase(chosen->turn);
            const auto tasks = kind->owners.find(owner);
            task = std::move(tasks->second.front());
            tasks->second.pop_front();
            if (tasks->second.empty()) {
                kind->owners.erase(tasks);
            } else {
                kind->turns.push_back(owner);
            }
            ++running_[owner];
            ++kind->running;
            served_ = kind->used;
            charged = kind->typical;
            kind->used += charged;
        }
        const auto start = threadTime();
        const auto writerBefore = SqliteWriter::heldByThisThread();
        task();
        // The writer counts while it is held, even while the thread waits for the disk: then nobody else writes.
        const Duration writer = SqliteWriter::heldByThisThread() - writerBefore;
        const Duration took = threadTime() - start + writer;
        {
            const std::scoped_lock lock(mutex_);
            // Kinds live as long as the workers, so the pointer holds.
            kind->used += took - charged;
            kind->typical = (kind->typical * 7 + took) / 8;
            kind->typicalWriter = (kind->typicalWriter * 7 + writer) / 8;
            --kind->running;
            if (const auto count = running_.find(owner); --count->second == 0) running_.erase(count);
        }
        // Its owner's next work, or the end, may be what another thread waits for.
        ready_.notify_all();
    }
}

}  // namespace tovrane::server
