#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The steps of which a safe write is made. Each throws `Failure` when the disk refuses. Tests override them to fail
/// or stop at a chosen step.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates or overwrites a file for its owner alone, and returns once the bytes are on the disk.
    virtual void writeAndSync(const std::filesystem::path& path, std::string_view bytes);
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Makes the renames in a folder survive a power cut.
    virtual void syncFolder(const std::filesystem::path& folder);

    static FileSystem& real();
};

/// Writes the file whole or not at all. With `keepOldAs`, the file being replaced moves there, and a crash may leave
/// only that one.
void writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     const std::optional<std::filesystem::path>& keepOldAs = {}, FileSystem& disk = FileSystem::real());

}  // namespace tovrane
