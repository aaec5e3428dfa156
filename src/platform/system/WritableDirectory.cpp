#include "platform/system/WritableDirectory.h"

#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "base/Failure.h"
#include "base/Hash.h"
#include "base/SafeFile.h"

namespace tovrane {

namespace {

int openLockFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

WritableDirectory::WritableDirectory(std::filesystem::path path) : path_(std::move(path)), lock_(openLockFile(path_)) {
    require(lock_.isOpen(), fmt::format("cannot write in {}", path_.string()));
    // The system drops the lock with the process, however it ends.
    require(::flock(lock_.get(), LOCK_EX | LOCK_NB) == 0,
            fmt::format("the game is already running on {}: close that one first", path_.string()));
}

std::string WritableDirectory::installationId() const {
    const std::filesystem::path file = path_ / "installation_id";
    if (!std::filesystem::exists(file)) writeFileSafely(file, randomToken());
    // A new identifier would be a new account, so a file that cannot be read is never replaced.
    std::string id = readFile(file).value_or("");
    id.erase(id.find_last_not_of(" \r\n") + 1);
    require(!id.empty(), fmt::format("cannot read {}", file.string()));
    return id;
}

std::filesystem::path userDataHome() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen != nullptr && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    require(home != nullptr, "HOME is not set, so there is no place for the player's files");
    return std::filesystem::path(home) / ".local/share";
}

}  // namespace tovrane
