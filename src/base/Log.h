#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace tovrane {

/// The console, on standard error. May be used from any thread.
namespace logging {

enum class Level { Debug, Info, Warning, Error };

/// Lines below `lowest` are dropped. The build setting `DEBUG` gives the first value.
void setLevel(Level lowest);
bool enabled(Level level);
void writeLine(Level level, std::string_view line);

template <Level level>
struct Writer {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (enabled(level)) writeLine(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

inline constexpr Writer<Level::Debug> debug;
inline constexpr Writer<Level::Info> info;
inline constexpr Writer<Level::Warning> warn;
inline constexpr Writer<Level::Error> error;

}  // namespace logging

}  // namespace tovrane
