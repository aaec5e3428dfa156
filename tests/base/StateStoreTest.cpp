/*
 * Each test saves through a store in its own temporary directory, damages, replaces or blocks a
 * file, and loads again.
 */
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "base/StateStore.h"
#include "base/TempDir.h"

namespace tovrane {
namespace {

class StateStoreTest : public testing::Test {
protected:
    std::string load() {
        std::string loaded;
        // The bytes are noted before they are judged, so `load` returns the last ones offered,
        // even if refused.
        status = store.load([&](std::string_view bytes) {
            loaded = bytes;
            return bytes != "nonsense";
        });
        return loaded;
    }

    TempDir dir;
    StateStore store{dir / "state", "key"};
    StateStore::Status status{};
};

TEST_F(StateStoreTest, GoesBackToThePreviousFileAndKeepsTheDamagedOne) {
    store.save("first");
    store.save("second");
    const std::string damaged = *readFile(dir / "state") + "!";
    writeFileSafely(dir / "state", damaged);

    EXPECT_EQ(load(), "first");
    // This save must set the damaged file aside instead of moving it into the previous file's
    // place. Removing the current file then shows that "first" is still the fallback.
    store.save("third");
    EXPECT_EQ(readFile(dir / "state.unreadable-1"), damaged);

    std::filesystem::remove(dir / "state");
    EXPECT_EQ(load(), "first") << "the damaged file must not have become the previous one";
}

TEST_F(StateStoreTest, TellsAMissingFileFromAnUnreadableOne) {
    load();
    EXPECT_EQ(status, StateStore::Status::Missing);
    store.save("nonsense");
    load();
    EXPECT_EQ(status, StateStore::Status::NotValid);
}

TEST_F(StateStoreTest, ReportsAWriteThatTheDiskRefuses) {
    store.save("first");
    // Writes to `/dev/full` fail as on a full disk, so the second save breaks off before it can
    // replace the first.
    std::filesystem::create_symlink("/dev/full", dir / "state.new");
    EXPECT_THROW(store.save("second"), Failure);
    EXPECT_EQ(load(), "first");
}

}  // namespace
}  // namespace tovrane
