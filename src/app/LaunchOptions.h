#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Geometry.h"

namespace CLI {
class App;
}

namespace tovrane {

/// The command line that the game and its driver share.
struct LaunchOptions {
    std::optional<std::string> server;
    std::optional<std::filesystem::path> dataDir;
    /// In pixels.
    std::optional<Size> size;
};

/// Adds `--server`, `--data-dir` and `--size`.
void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// The proportions in which the game is shown at that size: the size's own, within those that the screens are made for.
Size screenProportions(std::optional<Size> size);

}  // namespace tovrane
