#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tovrane {

/// The folders in which resources are looked for; the first that holds a file wins.
class ResourceFolders {
public:
    explicit ResourceFolders(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    /// A path that is absolute or climbs out of its folder counts as missing: names can come from other players.
    std::optional<std::filesystem::path> find(std::string_view relative) const;

private:
    std::vector<std::filesystem::path> folders_;
};

/// The baked resources: "res" beside the folder of the running program.
std::filesystem::path packagedResources();

}  // namespace tovrane
