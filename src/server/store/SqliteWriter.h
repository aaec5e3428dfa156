#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tovrane::server {

/// The one thread that makes a SQLite database's writes in this process, one at a time and in the order asked: a write
/// waits for those asked before it and for no later one, however often another asker writes.
///
/// While others wait, it runs each write itself, so that the connection and the database's pages stay in one
/// processor's cache, and the next write begins the moment the last one ends. Handing a lock from one thread to the
/// next, in order, took twice as long for each write, and cost a third of the writes that SQLite can make in a second.
/// A write asked while nothing is being written or waits is made at once on the asker's thread, which spares two
/// threads waking.
///
/// A thread may also take a turn and write itself, while the writer's thread waits for it.
class SqliteWriter {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    SqliteWriter();
    /// Once every write asked has been made.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    /// Runs `work` in its turn, and returns when it has ended, rethrowing what it threw. False, and nothing run, when
    /// the turn had not come by `deadline`. Where a write is under way on the calling thread, runs it at once.
    bool run(const std::function<void()>& work, Deadline deadline);

    /// Whether a write is under way on the calling thread: the writer's own, or one that it runs or holds a turn for.
    /// Another then needs no turn.
    bool isWritingHere() const;

    /// How long writes of the calling thread have kept every other write waiting, all told: those that it asked the
    /// writer to run, and its turns, including one that it holds now.
    static std::chrono::nanoseconds heldByThisThread();

    /// A turn to write on the calling thread, from when it comes until this ends.
    class Turn {
    public:
        /// Waits for the turn until `deadline`, and then gives up its place.
        Turn(SqliteWriter& writer, Deadline deadline);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        /// Whether the turn came.
        explicit operator bool() const { return takenAt_.has_value(); }

    private:
        SqliteWriter& writer_;
        std::optional<std::chrono::steady_clock::time_point> takenAt_;
    };

private:
    struct Ask;
    enum class Taken { Never, Here, ByWriter };

    /// Takes the turn at once if nothing is being written and nobody waits; otherwise queues `ask` and waits until the
    /// writer takes it up, to run it or to let it begin. Takes it out again if that is not by `deadline`.
    Taken waitForTurn(Ask& ask, Deadline deadline);
    /// Makes a write on this thread, in a turn taken.
    void writeHere(const std::function<void()>& work);
    /// Lets the writer's thread go on with the queue.
    void endTurn();
    void serve();

    std::mutex mutex_;
    /// While a write is under way, wherever it runs.
    bool isBusy_ = false;
    bool isEnding_ = false;
    /// The first to ask first; each lives on its asker's stack, and the writer touches it only under the mutex.
    std::deque<Ask*> queue_;
    /// Something for the writer's thread to do, or its end.
    std::condition_variable wanted_;
    /// Last, so that the rest is there while it runs.
    std::thread writer_;
};

}  // namespace tovrane::server
