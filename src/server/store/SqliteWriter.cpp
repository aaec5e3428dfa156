/*
 * Passes one write slot, `isBusy_`, between the writer's thread and the threads that ask. An ask
 * either takes the free slot at once or queues a pointer to itself, and `serve` then takes asks
 * from the front, running their work or handing over the slot. The mutex guards the slot, the
 * queue and each ask's state, and is not held while work runs. Thread-local variables record which
 * writer a thread writes for and how long it has held the slot.
 */
#include "server/store/SqliteWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tovrane::server {
namespace {

using std::chrono::steady_clock;

thread_local std::chrono::nanoseconds heldBefore{};
/// Since when this thread has held a turn, if it holds one.
thread_local std::optional<steady_clock::time_point> heldSince;
/// The writer whose write is under way on this thread, if any.
thread_local const SqliteWriter* writingHere = nullptr;

}  // namespace

struct SqliteWriter::Ask {
    enum class State { Queued, Here, ByWriter, Done };

    /// Empty for a turn, which the writer only lets begin.
    const std::function<void()>* work = nullptr;
    State state = State::Queued;
    std::exception_ptr failure;
    std::chrono::nanoseconds took{};
    std::condition_variable changed;
};

SqliteWriter::SqliteWriter() : writer_([this] { serve(); }) {}

SqliteWriter::~SqliteWriter() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, or the writer could test its condition, miss the flag and sleep
        // through the notification.
        isEnding_ = true;
    }
    wanted_.notify_one();
    writer_.join();
}

bool SqliteWriter::isWritingHere() const {
    return writingHere == this;
}

SqliteWriter::Taken SqliteWriter::waitForTurn(Ask& ask, Deadline deadline) {
    std::unique_lock lock(mutex_);
    // The slot can be free while asks still queue, just after `endTurn` and before the writer
    // wakes; testing the queue too keeps a newcomer from overtaking them.
    if (!isBusy_ && queue_.empty()) {
        isBusy_ = true;
        return Taken::Here;
    }
    queue_.push_back(&ask);
    wanted_.notify_one();
    if (!ask.changed.wait_until(lock, deadline, [&] { return ask.state != Ask::State::Queued; })) {
        // Still queued, so the pointer is there to find, and it must go before the asker's stack
        // frame does.
        queue_.erase(std::ranges::find(queue_, &ask));
        return Taken::Never;
    }
    if (ask.state == Ask::State::Here) return Taken::Here;
    // No deadline from here on: the writer is using the ask and its work, and the ask lives on
    // this thread's stack.
    ask.changed.wait(lock, [&] { return ask.state == Ask::State::Done; });
    return Taken::ByWriter;
}

void SqliteWriter::endTurn() {
    {
        const std::scoped_lock lock(mutex_);
        isBusy_ = false;
        if (queue_.empty() && !isEnding_) return;
    }
    wanted_.notify_one();
}

void SqliteWriter::writeHere(const std::function<void()>& work) {
    // Ends the turn however the work ends.
    struct Ending {
        SqliteWriter& writer;
        const SqliteWriter* outer;
        steady_clock::time_point began;
        ~Ending() {
            writingHere = outer;
            heldBefore += steady_clock::now() - began;
            writer.endTurn();
        }
    };
    const Ending ending{*this, std::exchange(writingHere, this), steady_clock::now()};
    work();
}

bool SqliteWriter::run(const std::function<void()>& work, Deadline deadline) {
    if (isWritingHere()) {
        work();
        return true;
    }
    Ask ask{.work = &work};
    switch (waitForTurn(ask, deadline)) {
        case Taken::Never: return false;
        case Taken::Here: writeHere(work); return true;
        case Taken::ByWriter:
            // Counted before the rethrow, since a failed write kept the others waiting too.
            heldBefore += ask.took;
            if (ask.failure) std::rethrow_exception(ask.failure);
            return true;
    }
    return false;
}

void SqliteWriter::serve() {
    // Holds for the thread's whole life, so work that calls `run` again runs at once instead of
    // waiting for itself.
    writingHere = this;
    std::unique_lock lock(mutex_);
    for (;;) {
        wanted_.wait(lock, [&] { return !isBusy_ && (!queue_.empty() || isEnding_); });
        // An ending alone does not stop the loop; the queue is emptied first.
        if (queue_.empty()) return;
        Ask& ask = *queue_.front();
        queue_.pop_front();
        isBusy_ = true;
        if (ask.work == nullptr) {
            // A turn, which ends on its asker's thread.
            ask.state = Ask::State::Here;
            ask.changed.notify_one();
            continue;
        }
        ask.state = Ask::State::ByWriter;
        lock.unlock();
        const auto began = steady_clock::now();
        try {
            (*ask.work)();
        } catch (...) {
            ask.failure = std::current_exception();
        }
        const auto took = steady_clock::now() - began;
        lock.lock();
        isBusy_ = false;
        ask.took = took;
        ask.state = Ask::State::Done;
        // Its asker may be gone as soon as the mutex is free.
        ask.changed.notify_one();
    }
}

SqliteWriter::Turn::Turn(SqliteWriter& writer, Deadline deadline) : writer_(writer) {
    Ask ask;
    if (writer.waitForTurn(ask, deadline) == Taken::Never) return;
    takenAt_ = steady_clock::now();
    heldSince = takenAt_;
    writingHere = &writer;
}

SqliteWriter::Turn::~Turn() {
    // A turn that never came holds no slot, so there is nothing to give back.
    if (!takenAt_) return;
    heldBefore += steady_clock::now() - *takenAt_;
    heldSince.reset();
    writingHere = nullptr;
    writer_.endTurn();
}

std::chrono::nanoseconds SqliteWriter::heldByThisThread() {
    return heldBefore + (heldSince ? steady_clock::now() - *heldSince : std::chrono::nanoseconds{});
}

}  // namespace tovrane::server
