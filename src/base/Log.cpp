/*
 * Writes log lines to a coloured console logger that is made on first use. The threshold is an
 * atomic that `enabled` compares against before a line is formatted; `writeLine` itself does not
 * filter.
 */
#include "base/Log.h"

#include <array>
#include <atomic>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/BuildConfig.h"

namespace tovrane {

namespace logging {
namespace {

// `DEBUG` is the index: 0 lets through errors only, 1 starts at `Info`, 2 at `Debug`. The
// subscript is not checked, so other values are not allowed.
std::atomic<Level> lowestLevel = std::array{Level::Error, Level::Info, Level::Debug}[DEBUG];

spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%Y-%m-%d %H:%M:%S.%e %^%L%$ %v");
        // spdlog starts at `info` and would drop debug lines that `enabled` has already let
        // through.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

}  // namespace

void setLevel(Level lowest) {
    lowestLevel = lowest;
}

bool enabled(Level level) {
    return level >= lowestLevel;
}

void writeLine(Level level, std::string_view line) {
    // Indexed by `Level`, so the order here must follow that of the enumerators.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console().log(kLevels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace logging

}  // namespace tovrane
