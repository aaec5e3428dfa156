#pragma once

#include <string_view>

#include "base/Clock.h"
#include "base/StateStore.h"
#include "model/player/GameData.h"
#include "model/save/Encoding.h"

namespace tovrane {

/// Owns the one live game state, and the file in which it is kept between launches.
class FileCache {
public:
    /// Reads the save, or writes an empty one when there is none. One that cannot be read is left as it is, and
    /// is set aside by the next save. `clock` and `disk` must outlive the cache.
    FileCache(const std::filesystem::path& file, const Clock& clock, FileSystem& disk = FileSystem::real());
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    /// False for a new player: nothing was loaded and nothing has been saved since.
    bool hasSave() const { return hasSave_; }

    /// The live state, a fresh one for a new player. The same object for as long as the cache exists.
    GameData& getCache() { return data_; }
    /// Gives the live state these contents. References to it and to its `user` stay good.
    void setCache(GameData state);

    /// Counts the play time and writes the live state. When that fails, the error hook hears of it and the file
    /// keeps the state before.
    void save();

private:
    bool adopt(std::string_view enciphered);
    void write(const Json& tree);

    StateStore store_;
    const Clock& clock_;
    GameData data_;
    bool hasSave_ = false;
};

}  // namespace tovrane
