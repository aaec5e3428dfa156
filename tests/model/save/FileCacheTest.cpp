/*
 * Saves and reloads a game through a real file in a temporary folder, with a clock the tests move
 * and a disk that can fail on demand. Calling launch stands for a restart: it replaces the cache,
 * which then reads the file again. Failures while saving do not reach the caller but go to the
 * error hook, where the fixture counts them. The tests then check that a damaged, unreadable or
 * half-written save costs at most the latest state.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/BuildConfig.h"
#include "base/TempDir.h"
#include "base/Xxtea.h"
#include "model/save/FileCache.h"
#include "support/LateGame.h"

namespace tovrane {
namespace {

/// A disk that gives up at its n-th step from now on; a write leaves half of its bytes behind.
class FailingDisk : public FileSystem {
public:
    void writeAndSync(const std::filesystem::path& path, std::string_view bytes) override {
        // Checked before step() counts down, so the half is on disk by the time the failure is
        // thrown.
        FileSystem::writeAndSync(path, stepsLeft == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        step();
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Fails before renaming, so a failed rename leaves both names as they were.
        step();
        FileSystem::rename(from, to);
    }
    void syncFolder(const std::filesystem::path&) override { step(); }

    // The number of steps that still succeed; a negative value means no failure is due. With 1, a
    // write succeeds and the following rename throws.
    int stepsLeft = -1;

private:
    // Counts down past zero, so just one step fails and later ones succeed again.
    void step() { require(stepsLeft-- != 0, "the disk gave up"); }
};

class FileCacheTest : public testing::Test {
protected:
    // The hook captures this fixture and must not outlive it.
    ~FileCacheTest() override { setErrorHook(formerHook); }

    /// Starts the game anew.
    GameData& launch() { return cache.emplace(file, clock, disk).getCache(); }

    // Adds the difference instead of assigning the amount, so that the coins keep a valid check.
    void saveCoins(double coins) {
        GameData& game = cache->getCache();
        game.addGold(coins - game.user.gold);
        game.save();
    }

    TempDir folder;
    std::filesystem::path file = folder / SAVEDATAKEY;
    ManualClock clock{1700000000};
    FailingDisk disk;
    std::optional<FileCache> cache;
    int errors = 0;
    ErrorHook formerHook = setErrorHook([this](const std::exception&) { ++errors; });
};

TEST_F(FileCacheTest, APlayerIsNewUntilTheFirstSave) {
    launch();
    // The file exists from the first launch on, so its presence alone does not tell whether the
    // player has saved.
    EXPECT_TRUE(std::filesystem::exists(file));
    launch();
    EXPECT_FALSE(cache->hasSave());
    saveCoins(1);
    EXPECT_TRUE(cache->hasSave());
    launch();
    EXPECT_TRUE(cache->hasSave());
}

TEST_F(FileCacheTest, ALateGameComesBackEqualAndValid) {
    playToTheLateGame(launch());
    cache->save();
    // A copy, since launch destroys the cache that holds the original.
    const GameData before = cache->getCache();

    GameData& after = launch();
    EXPECT_EQ(serialize(after), serialize(before));
    // Two trees that lack the same field are equal too, so the values that matter are also
    // compared directly.
    EXPECT_EQ(after.user.gold, before.user.gold);
    EXPECT_TRUE(after.user.checkShopItem());
    ASSERT_EQ(after.user.items.size(), 300u);
    for (std::size_t i = 0; i < after.user.items.size(); ++i) {
        ASSERT_EQ(*after.user.items[i], *before.user.items[i]);
        ASSERT_TRUE(after.user.items[i]->checkInvalid());
    }
    const PetData& pet = *after.pets.at(0);
    // The pet's two battlers must come back as separate objects.
    EXPECT_NE(pet.battler, pet.base_battler);
    EXPECT_EQ(pet.battler->get_explain(), before.pets[0]->battler->get_explain());
    EXPECT_EQ(pet.link, before.pets[0]->link);
    EXPECT_EQ(after.owed_acupoint_fights, before.owed_acupoint_fights);
    EXPECT_EQ(after.owed_ladder_fight, before.owed_ladder_fight);
}

TEST_F(FileCacheTest, TheTimeAwayIsNoPlayTime) {
    launch();
    clock.advance(60);
    saveCoins(1);
    clock.advance(86400);
    GameData& game = launch();
    clock.advance(5);
    game.save();
    // 60 seconds before the save and 5 after the relaunch count; the day between them does not.
    EXPECT_EQ(game.pasttime, 65);
}

TEST_F(FileCacheTest, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewState) {
    // Each round lets one more step succeed before the failure. A round that ends with the counter
    // at zero or above met no failure, so all steps have been covered and the loop stops.
    for (int step = 0;; ++step) {
        launch();
        saveCoins(1);
        disk.stepsLeft = step;
        saveCoins(2);
        if (std::exchange(disk.stepsLeft, -1) >= 0) break;

        EXPECT_EQ(errors, step + 1);
        const double coins = launch().user.gold;
        // Both are allowed: a failure after the new file has taken its place already leaves 2.
        // Anything else would be a lost or mixed state.
        EXPECT_TRUE(coins == 1 || coins == 2) << "step " << step;
    }
    // Shows that a save consists of at least three steps that can fail, so the loop did not end
    // too early.
    EXPECT_GE(errors, 3);
    EXPECT_EQ(launch().user.gold, 2);
}

TEST_F(FileCacheTest, AStateThatCannotBeEncodedLeavesTheFileAlone) {
    GameData& game = launch();
    saveCoins(1);
    // NaN cannot be encoded, so the save has to fail before it touches the file that holds 1 coin.
    game.user.avg_floor = std::nan("");
    saveCoins(2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(launch().user.gold, 1);
}

TEST_F(FileCacheTest, ACutOffFileGivesWayToTheSaveBeforeIt) {
    launch();
    saveCoins(1);
    saveCoins(2);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_EQ(launch().user.gold, 1);
}

TEST_F(FileCacheTest, ASaveThatCannotBeDecodedIsKeptAside) {
    // The content is encrypted with the right key but names an unknown class, so it fails at
    // decoding.
    StateStore(file, std::string(kSaveKey)).save(xxteaEncrypt(R"({"class":{"__cname":"FutureData"}})", kSaveKey));
    const auto unreadable = readFile(file);
    launch();
    EXPECT_FALSE(cache->hasSave());
    // Launching leaves the file as it is; the first save afterwards moves its content to the side
    // name.
    EXPECT_EQ(readFile(file), unreadable);
    saveCoins(1);
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), unreadable);
}

TEST_F(FileCacheTest, AStateSetFromOutsideIsTheOneSaved) {
    GameData& game = launch();
    cache->setCache({.listen_floor = 40});
    // The reference stays valid after setCache, and saving through it must work although the new
    // state was built without a saver.
    game.save();
    EXPECT_EQ(launch().listen_floor, 40);
}

}  // namespace
}  // namespace tovrane
