#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <time.h>

#include "base/Clock.h"
#include "base/Signing.h"
#include "base/TempDir.h"
#include "server/Gateway.h"
#include "server/http/Workers.h"
#include "server/store/SqliteWriter.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// One thread, held by a first task until `open`, so that everything posted meanwhile is queued together.
class HeldWorkers {
public:
    HeldWorkers() {
        workers.post("hold", "", [this] {
            std::unique_lock lock(mutex_);
            isHolding_ = true;
            opened_.notify_all();
            opened_.wait(lock, [this] { return isOpen_; });
        });
        // Posted before the thread took the first task, a task might be chosen ahead of it.
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return isHolding_; });
    }

    enum class Spent { Working, Waiting, HoldingTheWriter };
    static constexpr Spent Waits = Spent::Waiting;
    static constexpr Spent HoldsTheWriter = Spent::HoldingTheWriter;

    /// Posts a task that records `name` when it is done, after working, waiting, or waiting while it holds the
    /// writer, for `time`.
    void post(const std::string& kind, const std::string& owner, const std::string& name,
              std::chrono::milliseconds time = 0ms, Spent spent = Spent::Working) {
        workers.post(kind, owner, [this, name, time, spent] {
            if (spent == Spent::HoldingTheWriter) {
                writer_.run([time] { std::this_thread::sleep_for(time); }, std::chrono::steady_clock::now() + 10s);
            } else if (spent == Spent::Waiting) {
                std::this_thread::sleep_for(time);
            }
            for (const auto end = threadTime() + time; spent == Spent::Working && threadTime() < end;) {
            }
            const std::scoped_lock lock(mutex_);
            done.push_back(name);
        });
    }

    /// Runs all and returns the order in which they were done.
    std::vector<std::string> run() {
        {
            const std::scoped_lock lock(mutex_);
            isOpen_ = true;
        }
        opened_.notify_all();
        workers.join();
        return done;
    }

    std::vector<std::string> done;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool isHolding_ = false;
    bool isOpen_ = false;
    SqliteWriter writer_;
    // Last, so that it joins before the rest goes.
    Workers workers{1};
};

TEST(Workers, SlowWorkDoesNotHoldQuickWorkOfAnotherKindToItsRate) {
    HeldWorkers workers;
    for (int index = 0; index < 4; ++index) workers.post("lists", "reader", "list", 30ms);
    for (int index = 0; index < 20; ++index) workers.post("spend", "spender" + std::to_string(index), "spend");
    const std::vector<std::string> done = workers.run();
    // Turn by turn, each spend would wait for a list.
    const auto lastSpend = std::ranges::find(done.rbegin(), done.rend(), "spend").base() - done.begin();
    EXPECT_LE(std::count(done.begin(), done.begin() + lastSpend, "list"), 1) << testing::PrintToString(done);
}

// Every other write waits while one holds SQLite's writer, though it may be waiting for the disk.
TEST(Workers, HoldingTheWriterCountsAsWork) {
    HeldWorkers workers;
    for (int index = 0; index < 4; ++index)
        workers.post("login", "device" + std::to_string(index), "login", 30ms, HeldWorkers::HoldsTheWriter);
    for (int index = 0; index < 20; ++index) workers.post("costyb", "spender" + std::to_string(index), "spend", 1ms);
    const std::vector<std::string> done = workers.run();
    // By the processor alone, the logins would cost nothing, and each spend would wait for one.
    const auto lastSpend = std::ranges::find(done.rbegin(), done.rend(), "spend").base() - done.begin();
    EXPECT_LE(std::count(done.begin(), done.begin() + lastSpend, "login"), 1) << testing::PrintToString(done);
}

TEST(Workers, WorkThatWaitsCostsItsKindNothing) {
    HeldWorkers workers;
    // Spends wait for the disk; reads work.
    for (int index = 0; index < 3; ++index) {
        workers.post("costyb", "spender" + std::to_string(index), "spend", 20ms, HeldWorkers::Waits);
        workers.post("getRankUserInfo1", "reader" + std::to_string(index), "read", 5ms);
    }
    const std::vector<std::string> done = workers.run();
    // Counted by the clock, each spend would let four reads go first.
    const auto lastSpend = std::ranges::find(done.rbegin(), done.rend(), "spend").base() - done.begin();
    EXPECT_LE(lastSpend, 4) << testing::PrintToString(done);
}

TEST(Workers, OneOwnersManyRequestsOfAKindKeepAnothersWaitingForOneOfThem) {
    HeldWorkers workers;
    for (int index = 0; index < 10; ++index) workers.post("getChargeGold", "crowd", "crowd");
    workers.post("getChargeGold", "other", "other");
    const std::vector<std::string> done = workers.run();
    EXPECT_LE(std::ranges::find(done, "other") - done.begin(), 1) << testing::PrintToString(done);
}

TEST(Workers, EachSessionAndEachInstallationLoggingInOwnsItsRequests) {
    const TempDir folder;
    const ManualClock clock{1'800'000'000};
    Gateway gateway(folder / "owners.db", clock, {});
    const auto ownerOf = [&](const std::string& query, const std::string& session) {
        const Answer answer = gateway.answer(
            {.target = fmt::format("/cp.php?{}&key={}", query, getSecretKey(query)), .cookies = "session=" + session});
        return std::get<DeferredResponse>(answer).owner;
    };
    const std::string first = ownerOf("act=costyb&cost=1&u=1", "a");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(ownerOf("act=getLadderRank&u=1", "a"), first);
    EXPECT_NE(ownerOf("act=costyb&cost=1&u=2", "b"), first);
    EXPECT_NE(ownerOf("act=login&pt=0&u=device-a", ""), ownerOf("act=login&pt=0&u=device-b", ""));
}

}  // namespace
}  // namespace tovrane::server
