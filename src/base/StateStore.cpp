/*
 * Keeps a state file and the save before it, each starting with a header line that holds a keyed
 * digest of the bytes after it. `load` offers the newer file to the decoder and falls back to the
 * older. It also records the condition of each file it examined, and `save` uses this to move
 * unreadable files aside before it writes.
 */
#include "base/StateStore.h"

#include <utility>

#include <fmt/core.h>

#include "base/Hash.h"
#include "base/Log.h"

namespace tovrane {

StateStore::StateStore(std::filesystem::path file, std::string key, FileSystem& disk)
    : file_(std::move(file)), previous_(file_.string() + ".previous"), key_(std::move(key)), disk_(disk) {}

StateStore::Status StateStore::load(const Decoder& decode) {
    fileCondition_ = offer(file_, decode);
    if (fileCondition_ == Condition::Good) return Status::Loaded;

    previousCondition_ = offer(previous_, decode);
    if (previousCondition_ == Condition::Good) {
        logging::warn("{} is damaged or missing: went back to the save before it", file_.string());
        return Status::Loaded;
    }
    // `Missing` means that there was nothing to read at all; a file that exists but fails the
    // check or the decoder gives `NotValid`.
    const bool neitherExists = fileCondition_ == Condition::Absent && previousCondition_ == Condition::Absent;
    return neitherExists ? Status::Missing : Status::NotValid;
}

void StateStore::save(std::string_view bytes) {
    // Must come before the test for an existing file. If the file is unreadable and the previous
    // one good, the bad one moves away, `keepOldAs` stays empty and the good save is not
    // overwritten.
    setAside(file_, fileCondition_);
    setAside(previous_, previousCondition_);
    const auto keepOldAs = std::filesystem::exists(file_) ? std::optional(previous_) : std::nullopt;
    writeFileSafely(file_, header(bytes).append(bytes), keepOldAs, disk_);
}

StateStore::Condition StateStore::offer(const std::filesystem::path& path, const Decoder& decode) const {
    if (!std::filesystem::exists(path)) return Condition::Absent;
    const std::string content = readFile(path).value_or("");
    // Without a line break this is 0, and the empty header matches nothing.
    const std::size_t headerLength = content.find('\n') + 1;
    const std::string_view bytes = std::string_view(content).substr(headerLength);
    const bool intact = content.compare(0, headerLength, header(bytes)) == 0;
    // The decoder runs only on bytes that match their header. They are a view into `content`, so
    // it must not hold on to them after returning.
    return intact && decode(bytes) ? Condition::Good : Condition::Unreadable;
}

void StateStore::setAside(const std::filesystem::path& path, Condition& condition) {
    if (condition != Condition::Unreadable) return;
    const auto name = [this](int number) { return fmt::format("{}.unreadable-{}", file_.string(), number); };
    int number = 1;
    while (std::filesystem::exists(name(number))) ++number;
    // If this throws, the condition stays `Unreadable` and the save stops before anything is
    // overwritten.
    disk_.rename(path, name(number));
    // Without this, the next save would set aside the good file that is about to be written here.
    condition = Condition::Absent;
    logging::warn("{} could not be read and is kept as {}", path.string(), name(number));
}

std::string StateStore::header(std::string_view bytes) const {
    // The key is part of the digest, so a store opened with another key finds its files
    // unreadable.
    return fmt::format("tovrane-state 1 {}\n", sha256Hex(key_ + sha256Hex(bytes)));
}

}  // namespace tovrane
