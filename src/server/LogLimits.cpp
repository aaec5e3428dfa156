/*
 * Holds back floods of log lines. A ThrottledLog writes up to its budget of lines per interval and
 * counts the rest, while DatabaseHealth reduces a run of failed requests to one line at its start
 * and one at its end, both passed through a ThrottledLog of its own.
 */
#include "server/LogLimits.h"

#include <algorithm>
#include <utility>

namespace tovrane::server {

using std::chrono::steady_clock;

ThrottledLog::ThrottledLog(std::string kind, int linesPerInterval, std::chrono::seconds interval)
    : kind_(std::move(kind)), linesPerInterval_(linesPerInterval), interval_(interval) {}

ThrottledLog::~ThrottledLog() {
    if (leftOut_ > 0) {
        logging::writeLine(leftOutLevel_, fmt::format("{} more {} were not logged", leftOut_, kind_));
    }
}

bool ThrottledLog::take(logging::Level level) {
    const std::scoped_lock lock(mutex_);
    const auto now = steady_clock::now();
    if (now - intervalStart_ >= interval_) {
        if (leftOut_ > 0) {
            logging::writeLine(leftOutLevel_,
                               fmt::format("{} more {} were not logged in the last {} s", leftOut_, kind_,
                                           std::chrono::ceil<std::chrono::seconds>(now - intervalStart_).count()));
        }
        intervalStart_ = now;
        written_ = 0;
        leftOut_ = 0;
        leftOutLevel_ = logging::Level::Debug;
    }
    if (written_ < linesPerInterval_) {
        ++written_;
        return true;
    }
    ++leftOut_;
    leftOutLevel_ = std::max(leftOutLevel_, level);
    return false;
}

void DatabaseHealth::failed(std::string_view what, std::string_view reason) {
    const std::scoped_lock lock(mutex_);
    ++failures_;
    // Only the failure that finds the flag unset goes on to start a new count at 1; later ones
    // just raise it.
    if (isLost_.exchange(true)) return;
    lostAt_ = steady_clock::now();
    failures_ = 1;
    changes_(logging::Level::Error, "The database failed {}, and is taken as lost until it answers again: {}", what,
             reason);
}

void DatabaseHealth::answered() {
    if (!isLost_.load(std::memory_order_relaxed)) return;
    const std::scoped_lock lock(mutex_);
    // Asked again under the lock, as another thread may have told of the recovery since the load
    // above.
    if (!isLost_.exchange(false)) return;
    const double seconds = std::chrono::duration<double>(steady_clock::now() - lostAt_).count();
    changes_(logging::Level::Warning, "The database answers again after {:.1f} s, in which {} requests failed", seconds,
             failures_);
}

}  // namespace tovrane::server
