/*
 * Converts between Unix seconds and the calendar of this machine's time zone. Day numbers come
 * from treating the local date as if it were a UTC date, which keeps them consecutive when
 * daylight saving makes a day 23 or 25 hours long.
 */
#include "base/Clock.h"

#include <array>
#include <chrono>
#include <ctime>

namespace tovrane {

namespace {

std::tm localCalendar(UnixTime time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm calendar{};
    if (localtime_r(&seconds, &calendar) == nullptr) return {};
    return calendar;
}

}  // namespace

UnixTime SystemClock::now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

int localDay(UnixTime time) {
    std::tm calendar = localCalendar(time);
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    // With the time of day zeroed, `timegm` gives a whole multiple of 86400 and the division is
    // exact: any hour of 2 January 1970, local time, gives 1.
    return static_cast<int>(timegm(&calendar) / kSecondsPerDay);
}

UnixTime startOfLocalDay(int day) {
    const std::time_t sameDateInUtc = day * kSecondsPerDay;
    std::tm calendar{};
    gmtime_r(&sameDateInUtc, &calendar);
    // `gmtime_r` has set this to 0, meaning no daylight saving. With -1, `mktime` finds out for
    // that date; otherwise a summer midnight could be an hour off.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

std::string localTimeText(UnixTime time, const char* format) {
    const std::tm calendar = localCalendar(time);
    std::array<char, 64> text{};
    // `strftime` returns 0 when the result does not fit in the 64 characters, so such a format
    // gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &calendar)};
}

}  // namespace tovrane
