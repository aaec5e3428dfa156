#pragma once

#include <filesystem>
#include <system_error>

#include "base/Hash.h"

namespace tovrane {

/// A fresh folder that goes, with all it holds, when this object does.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("tovrane-" + randomToken(8))) {
        std::filesystem::create_directory(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tovrane
