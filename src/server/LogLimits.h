#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace tovrane::server {

/// Lines of one kind, of which the log takes the first few in each interval and then only how many others came, so
/// that a flood of them costs a line or two per interval. May be used from any thread.
class ThrottledLog {
public:
    explicit ThrottledLog(std::string kind, int linesPerInterval = 5,
                          std::chrono::seconds interval = std::chrono::seconds(10));
    /// Says how many were left out since the last count.
    ~ThrottledLog();
    ThrottledLog(const ThrottledLog&) = delete;
    ThrottledLog& operator=(const ThrottledLog&) = delete;

    template <class... Args>
    void operator()(logging::Level level, fmt::format_string<Args...> format, Args&&... args) {
        if (logging::enabled(level) && take(level))
            logging::writeLine(level, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    /// Whether this line is to be written; writes the count of those left out when an interval is over.
    bool take(logging::Level level);

    const std::string kind_;
    const int linesPerInterval_;
    const std::chrono::seconds interval_;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point intervalStart_{};
    int written_ = 0;
    std::int64_t leftOut_ = 0;
    logging::Level leftOutLevel_ = logging::Level::Debug;
};

/// Tells the log once when the database stops answering and once when it answers again, rather than a line for each
/// request that fails between. May be used from any thread.
class DatabaseHealth {
public:
    /// A request failed for `reason`.
    void failed(std::string_view what, std::string_view reason);
    /// A request went through the database.
    void answered();

private:
    std::mutex mutex_;
    /// Read without the lock first, so that answers cost nothing while the database is well.
    std::atomic<bool> isLost_ = false;
    std::chrono::steady_clock::time_point lostAt_{};
    std::int64_t failures_ = 0;
    /// Several instances of losing it in a short while are counted, not told.
    ThrottledLog changes_{"changes of the database's state", 4, std::chrono::seconds(60)};
};

}  // namespace tovrane::server
