/*
 * Joins the live game state to its enciphered file. Loading decrypts, parses and decodes; saving
 * goes the opposite way, and the state can start it itself through its `saver`.
 */
#include "model/save/FileCache.h"

#include <nlohmann/json.hpp>

#include "base/BuildConfig.h"
#include "base/Failure.h"
#include "base/Log.h"
#include "base/Xxtea.h"

namespace tovrane {

FileCache::FileCache(const std::filesystem::path& file, const Clock& clock, FileSystem& disk)
    : store_(file, std::string(kSaveKey), disk), clock_(clock) {
    setCache({});
    const StateStore::Status status = store_.load([this](std::string_view bytes) { return adopt(bytes); });
    if (status == StateStore::Status::Missing) guarded([this] { write(Json::object()); });
    // The login may save before any scene restarts the count, and the time away is no play time.
    data_.lasttime = clock_.now();
}

void FileCache::setCache(GameData state) {
    data_ = std::move(state);
    // The assignment above also replaces the hook, so it is set again each time. It captures
    // `this`, so the cache must stay where it is.
    data_.saver = [this] { save(); };
}

void FileCache::save() {
    // Counted before serializing, so that the written state includes this time.
    data_.count_time(clock_.now());
    hasSave_ = true;
    guarded([this] {
        write(serialize(data_));
        logging::info("saved the game");
    });
}

bool FileCache::adopt(std::string_view enciphered) {
    const std::optional<std::string> text = xxteaDecrypt(enciphered, kSaveKey);
    const std::optional<Json> tree = text ? parseJson(*text) : std::nullopt;
    if (!tree) return false;
    // An empty object is what the constructor writes for a new player. It is accepted, but
    // `hasSave_` stays false.
    if (*tree == Json::object()) return true;

    std::optional<GameData> state = unserializeGame(*tree);
    if (!state) return false;
    setCache(std::move(*state));
    hasSave_ = true;
    return true;
}

void FileCache::write(const Json& tree) {
    store_.save(xxteaEncrypt(dumpJson(tree), kSaveKey));
}

}  // namespace tovrane
