#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "server/http/Workers.h"

namespace tovrane::server {
namespace {

using namespace std::chrono_literals;

/// One thread, held by a first task until `open`, so that everything posted meanwhile is queued together.
class HeldWorkers {
public:
    HeldWorkers() {
        workers.post("hold", "", [this] {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return isOpen_; });
        });
    }

    /// Posts a task that records `name` when it is done, after taking `time`.
    void post(const std::string& kind, const std::string& owner, const std::string& name,
              std::chrono::milliseconds time = 0ms) {
        workers.post(kind, owner, [this, name, time] {
            std::this_thread::sleep_for(time);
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
    bool isOpen_ = false;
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

TEST(Workers, OneOwnersManyRequestsOfAKindKeepAnothersWaitingForOneOfThem) {
    HeldWorkers workers;
    for (int index = 0; index < 10; ++index) workers.post("getChargeGold", "crowd", "crowd");
    workers.post("getChargeGold", "other", "other");
    const std::vector<std::string> done = workers.run();
    EXPECT_LE(std::ranges::find(done, "other") - done.begin(), 1) << testing::PrintToString(done);
}

}  // namespace
}  // namespace tovrane::server
