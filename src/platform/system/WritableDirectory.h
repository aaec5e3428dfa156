#pragma once

#include <filesystem>
#include <string>

#include "base/FileDescriptor.h"

namespace tovrane {

/// The folder of one installation's own files, held by one process at a time.
class WritableDirectory {
public:
    /// Creates the folder if need be. Throws `Failure` when another process holds it.
    explicit WritableDirectory(std::filesystem::path path);

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Random, made on first use, and the same ever after.
    std::string installationId() const;

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
};

/// Where the system wants applications to keep their users' data.
std::filesystem::path userDataHome();

}  // namespace tovrane
