#include "app/LaunchOptions.h"

#include <algorithm>
#include <regex>

#include <CLI/CLI.hpp>

#include "base/BuildConfig.h"

namespace tovrane {

namespace {

Size parseSize(const std::string& text) {
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex("([1-9][0-9]{2,3})x([1-9][0-9]{2,3})"))) {
        throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 750x1334");
    }
    return {std::stoi(parts[1]), std::stoi(parts[2])};
}

std::string checkUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

}  // namespace

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--server", options.server, "Play on this web service instead of the built-in one")
        ->type_name("URL")
        ->check(checkUrl);
    commandLine
        .add_option("--data-dir", options.dataDir, "Keep the save in this folder; use one folder for each service")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); },
            "The size of the screen in pixels")
        ->type_name("WxH");
}

Size screenProportions(std::optional<Size> size) {
    constexpr float kSquattest = 1.5F;
    constexpr float kTallest = 2340.0F / 1080;
    if (!size) return {CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT};
    return {size->width, std::clamp(size->height, size->width * kSquattest, size->width * kTallest)};
}

}  // namespace tovrane
