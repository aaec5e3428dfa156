#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>

#include "base/Failure.h"
#include "base/TempDir.h"
#include "server/ServiceFixture.h"
#include "server/store/Database.h"
#include "server/store/SqliteWriter.h"
#include "server/store/Watchdog.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// A connected pair of sockets, either of whose ends the test may close early.
struct SocketPair {
    SocketPair() { require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "no socket pair"); }
    ~SocketPair() {
        for (const int end : ends) {
            if (end >= 0) close(end);
        }
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    int ends[2] = {-1, -1};
};

/// Whether a byte sent from `one` reaches `other`.
bool carries(int one, int other) {
    char byte = 0;
    return send(one, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 && recv(other, &byte, 1, MSG_DONTWAIT) == 1;
}

void awaitCut(const Watchdog::Watch& watch) {
    const auto giveUp = steady_clock::now() + 60s;
    while (!watch.isCut() && steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(watch.isCut());
}

TEST(Watchdog, ACutWatchedSocketFailsForItsOwner) {
    SocketPair pair;
    Watchdog::Watch watch(pair.ends[0], steady_clock::now());
    awaitCut(watch);
    char byte = 0;
    EXPECT_EQ(recv(pair.ends[0], &byte, 1, MSG_DONTWAIT), 0);
    EXPECT_FALSE(carries(pair.ends[0], pair.ends[1]));
    EXPECT_TRUE(watch.end());
}

TEST(Watchdog, CutsNoOtherSocketThatTookTheWatchedNumber) {
    SocketPair watched;
    const int number = watched.ends[0];
    Watchdog::Watch watch(number, steady_clock::now() + 300ms);
    // Before the deadline, its owner closes its descriptor, as libpq does when the server goes, and another socket
    // takes the number.
    close(watched.ends[0]);
    watched.ends[0] = -1;
    SocketPair other;
    // A new socket takes the lowest free number; should a lower one be free, it moves.
    if (other.ends[0] != number) {
        ASSERT_EQ(dup3(other.ends[0], number, O_CLOEXEC), number);
        close(std::exchange(other.ends[0], number));
    }

    awaitCut(watch);
    char byte = 0;
    EXPECT_EQ(recv(watched.ends[1], &byte, 1, MSG_DONTWAIT), 0) << "the watched socket was not cut";
    EXPECT_TRUE(carries(number, other.ends[1]));
    EXPECT_TRUE(carries(other.ends[1], number));
    watch.end();
    EXPECT_TRUE(carries(number, other.ends[1]));
}

TEST_ON_EACH_DATABASE(TimeLeft);

TEST_P(TimeLeft, OnlyATransactionWithTheLeastTimeLeftBeginsAndTheOthersTouchNoConnection) {
    Database store(database);
    // The server's session of the connection in the pool.
    const auto pooledSession = [&] {
        Transaction transaction(store, Access::Read);
        return GetParam() == Dialect::Postgres ? transaction.value<std::int64_t>("SELECT pg_backend_pid()").value() : 0;
    };
    const std::int64_t session = pooledSession();
    struct Case {
        std::chrono::milliseconds left;
        bool begins;
    };
    for (const auto& [left, begins] : {Case{-1s, false}, Case{0s, false}, Case{kLeastTimeToBegin - 100ms, false},
                                       Case{kLeastTimeToBegin + 200ms, true}}) {
        SCOPED_TRACE(left.count());
        {
            const DeadlineScope scope(steady_clock::now() + left);
            // Begun here, and as work given to the database's writer.
            const auto write = [&] {
                Transaction transaction(store, Access::Write);
                transaction.execute("CREATE TABLE IF NOT EXISTS begun (id INTEGER)");
                transaction.commit();
            };
            if (begins) {
                write();
                store.writing(write);
            } else {
                EXPECT_THROW(write(), DatabaseError);
                EXPECT_THROW(store.writing(write), DatabaseError);
            }
        }
        EXPECT_EQ(pooledSession(), session);
    }
}

// A writer that lets go and asks again at once must not pass those that have waited meanwhile, whether they give their
// work to the writer's thread or write themselves.
TEST(SqliteWriter, ServesWritersInTheOrderTheyAsked) {
    const TempDir folder;
    Database store((folder / "order.db").string());
    constexpr int kWaiters = 4;
    constexpr int kFirstsTurns = 4;
    std::mutex mutex;
    std::vector<int> served;
    const auto write = [&](int writer, auto&& whileHeld) {
        Transaction transaction(store, Access::Write);
        {
            const std::scoped_lock lock(mutex);
            served.push_back(writer);
        }
        whileHeld();
        transaction.commit();
    };
    const auto giveToWriter = [&](int writer, auto&& whileHeld) { store.writing([&] { write(writer, whileHeld); }); };
    std::vector<std::jthread> waiters;
    giveToWriter(0, [&] {
        // Each asks while the first holds the writer, one after another.
        for (int writer = 1; writer <= kWaiters; ++writer) {
            waiters.emplace_back([&, writer] {
                if (writer % 2 == 0) {
                    giveToWriter(writer, [] {});
                } else {
                    write(writer, [] {});
                }
            });
            std::this_thread::sleep_for(50ms);
        }
    });
    for (int turn = 1; turn < kFirstsTurns; ++turn) giveToWriter(0, [] {});
    waiters.clear();
    EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 3, 4, 0, 0, 0}));
}

// Work that waits for the writer past its deadline is not done, neither late nor ever, and the writer goes on.
TEST(SqliteWriter, WorkWhoseTurnComesTooLateIsNeverDone) {
    const TempDir folder;
    Database store((folder / "late.db").string());
    std::atomic<bool> isLateDone = false;
    std::jthread holder([&] { store.writing([] { std::this_thread::sleep_for(kLeastTimeToBegin + 500ms); }); });
    std::this_thread::sleep_for(50ms);
    const Deadline deadline = steady_clock::now() + kLeastTimeToBegin + 100ms;
    {
        // One gives its work to the writer, the other waits to write itself.
        std::jthread writesItself([&] {
            const DeadlineScope scope(deadline);
            EXPECT_THROW(Transaction(store, Access::Write), DatabaseError);
        });
        const DeadlineScope scope(deadline);
        EXPECT_THROW(store.writing([&] { isLateDone = true; }), DatabaseError);
    }
    holder.join();
    EXPECT_EQ(store.writing([] { return 7; }), 7);
    EXPECT_FALSE(isLateDone);
    EXPECT_THROW(store.writing([]() -> int { throw DatabaseError("thrown by the work"); }), DatabaseError);
}

// The queues charge a request for the time its writes kept the others waiting, wherever they ran, and not for its own
// wait.
TEST(SqliteWriter, WorkRunOnTheWritersThreadCountsForItsAskerAsLongAsItRan) {
    SqliteWriter writer;
    std::mutex mutex;
    std::condition_variable changed;
    bool isHeld = false;
    std::jthread holder([&] {
        const SqliteWriter::Turn turn(writer, steady_clock::now() + 10s);
        {
            const std::scoped_lock lock(mutex);
            isHeld = true;
        }
        changed.notify_all();
        std::this_thread::sleep_for(200ms);
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isHeld; });
    }
    const auto before = SqliteWriter::heldByThisThread();
    std::thread::id ranOn;
    ASSERT_TRUE(writer.run(
        [&] {
            ranOn = std::this_thread::get_id();
            std::this_thread::sleep_for(50ms);
        },
        steady_clock::now() + 10s));
    const auto held = SqliteWriter::heldByThisThread() - before;
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_GE(held, 50ms);
    EXPECT_LT(held, 200ms);
}

}  // namespace
}  // namespace tovrane::server
