#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/SafeFile.h"

namespace tovrane {

/// The file that holds the game state. It is checksummed and written whole, and the last good one is kept beside it.
class StateStore {
public:
    enum class Status { Loaded = 0, NotValid = -1, Missing = -3 };

    /// Takes the bytes of a file whose checksum holds, and says whether it could make sense of them.
    using Decoder = std::function<bool(std::string_view bytes)>;

    StateStore(std::filesystem::path file, std::string key, FileSystem& disk = FileSystem::real());

    /// Offers `decode` the newest file and, failing that, the previous one. Changes nothing on the disk.
    Status load(const Decoder& decode);

    /// Returns once `bytes` are on the disk; otherwise throws `Failure` and the old state still loads. A file that
    /// could not be loaded is never overwritten: it first moves to "<name>.unreadable-<n>".
    void save(std::string_view bytes);

private:
    enum class Condition { Absent, Good, Unreadable };

    Condition offer(const std::filesystem::path& path, const Decoder& decode) const;
    void setAside(const std::filesystem::path& path, Condition& condition);
    std::string header(std::string_view bytes) const;

    std::filesystem::path file_;
    std::filesystem::path previous_;
    std::string key_;
    FileSystem& disk_;
    Condition fileCondition_ = Condition::Good;
    Condition previousCondition_ = Condition::Good;
};

}  // namespace tovrane
