#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <string>

namespace tovrane {

/// Whole seconds since the epoch.
using UnixTime = std::int64_t;

inline constexpr UnixTime kSecondsPerDay = 86400;

/// The wall clock. May be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UnixTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    UnixTime now() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UnixTime start) : seconds_(static_cast<double>(start)) {}

    UnixTime now() const override { return static_cast<UnixTime>(seconds_.load()); }
    /// With the fraction that `now` drops.
    double seconds() const { return seconds_.load(); }
    void set(UnixTime time) { seconds_ = static_cast<double>(time); }
    void advance(double seconds) { seconds_ += seconds; }

private:
    std::atomic<double> seconds_;
};

/// The number of the calendar day on which `time` falls in this machine's time zone; consecutive days differ by 1.
int localDay(UnixTime time);

/// The midnight at which the day of that number begins.
UnixTime startOfLocalDay(int day);

/// `time` in this machine's time zone, in a `strftime` format.
std::string localTimeText(UnixTime time, const char* format = "%Y-%m-%d %H:%M:%S");

}  // namespace tovrane
