/*
 * Turns resource names into paths of existing files by trying the folders in order.
 */
#include "platform/system/ResourceFolders.h"

#include <algorithm>
#include <system_error>

namespace tovrane {

std::optional<std::filesystem::path> ResourceFolders::find(std::string_view relative) const {
    const std::filesystem::path path(relative);
    // Compares whole steps of the path, so "a/../b" is refused while "a..b" is an ordinary name.
    const bool climbs = std::ranges::any_of(path, [](const std::filesystem::path& step) { return step == ".."; });
    if (climbs || path.is_absolute() || relative.find('\0') != std::string_view::npos) return std::nullopt;

    for (const std::filesystem::path& folder : folders_) {
        // With an error code, a folder that cannot be examined is passed over instead of throwing.
        std::error_code unusable;
        if (std::filesystem::is_regular_file(folder / path, unusable)) return folder / path;
    }
    return std::nullopt;
}

std::filesystem::path packagedResources() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

}  // namespace tovrane
