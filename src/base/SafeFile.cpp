/*
 * Reads whole files and replaces them so that a crash does not leave a half-written one under the
 * real name. `writeFileSafely` writes and syncs a draft beside the target, renames it into place,
 * then syncs the folder. The steps go through `FileSystem`, where `check` turns a failed system
 * call into a `Failure` with the system's reason.
 */
#include "base/SafeFile.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>

#include "base/Failure.h"
#include "base/FileDescriptor.h"

namespace tovrane {

namespace {

// Reads `errno`, so it must directly follow the system call it judges.
void check(bool succeeded, std::string_view action, const std::filesystem::path& path) {
    if (succeeded) return;
    const std::string reason = std::generic_category().message(errno);
    throw Failure(fmt::format("cannot {} {}: {}", action, path.string(), reason));
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // A count of 0 is the end of the file. An interrupted read is tried again; any other error
    // discards what was read, so a partial file is not taken for a whole one.
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count > 0) bytes.append(chunk.data(), count);
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
}

void FileSystem::writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    check(file.isOpen(), "create", path);
    // `write` may accept fewer bytes than offered, so the loop goes on with the rest. After an
    // interruption nothing is removed and the same bytes are offered again.
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        check(count >= 0 || errno == EINTR, "write", path);
        if (count > 0) bytes.remove_prefix(count);
    }
    check(::fsync(file.get()) == 0, "sync", path);
}

void FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    check(::rename(from.c_str(), to.c_str()) == 0, "rename", from);
}

void FileSystem::syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    check(directory.isOpen() && ::fsync(directory.get()) == 0, "sync", folder);
}

FileSystem& FileSystem::real() {
    static FileSystem disk;
    return disk;
}

void writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     const std::optional<std::filesystem::path>& keepOldAs, FileSystem& disk) {
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the target in a single step.
    const std::filesystem::path draft = path.string() + ".new";
    try {
        disk.writeAndSync(draft, bytes);
    } catch (const Failure&) {
        // On a full disk the stump would hold the very room that the next attempt needs.
        std::error_code ignored;
        // The overload with an error code does not throw, so the caller gets the failure of the
        // write and not one of the clean-up.
        std::filesystem::remove(draft, ignored);
        throw;
    }
    // Renaming fails if `path` does not exist, so callers pass `keepOldAs` only when there is an
    // old file.
    if (keepOldAs) disk.rename(path, *keepOldAs);
    disk.rename(draft, path);
    // A bare name such as "save" has an empty parent path, which cannot be opened; the absolute
    // path has a real one.
    disk.syncFolder(std::filesystem::absolute(path).parent_path());
}

}  // namespace tovrane
