/*
 * Turns a game and a player snapshot into JSON and back, and checks what survives, what is filled
 * in and what is refused. The tests take a valid tree from the fixture, change it at one or more
 * JSON pointers and decode the result. Stamps tie coins and items to their values, so an edited
 * number is either discounted or, on request, stamped anew. A structural mistake anywhere makes
 * decoding return no value at all.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/player/GameData.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

/// A JSON pointer, and the JSON text to put there.
using Edit = std::pair<const char*, const char*>;

// Works on a copy, so one tree can serve many edits. An empty pointer replaces the whole document,
// and a pointer to a key that is absent from an object adds it.
Json edited(Json json, const Edit& edit) {
    json[Json::json_pointer(edit.first)] = Json::parse(edit.second);
    return json;
}

class EncodingTest : public testing::Test {
protected:
    EncodingTest() {
        // Coins go through addGold because a direct assignment does not count: the next test sets
        // 9999 that way and finds 0 written.
        game.addGold(500);
        game.user.charId = 2;
        game.user.xuewei[1].lv = 3;
        game.user.equips = {stamped({.damage = 10}), stamped({.pos = Slot::Shield, .max_hp = 40})};
        game.pets.push_back(std::make_shared<PetData>());
        game.pets[0]->set_battler(EnemyBattler::getEnemyPvP({std::make_shared<EquipItem>()}));
    }

    Json ladderEntry() const { return serialize(PlayerSnapshot::forLadder(7, game.user, 2, 55)); }

    GameData game;
};

TEST_F(EncodingTest, MarksObjectsAndStampsOnlyWhatIsWritten) {
    game.user.gold = 9999;
    const Json tree = serialize(game);
    const Json& petItem = tree["pets"][0]["battler"]["equips"][0];
    EXPECT_EQ(petItem["class"]["__cname"], "EquipItem");
    // Counts the entries of a written item, so a field added to or dropped from the encoding shows
    // up here.
    EXPECT_EQ(petItem.size(), 68u);
    EXPECT_EQ(petItem["secret"], EquipItem().getEquipSecret());
    // Compares the text, since 0 and 0.0 would be equal as numbers.
    EXPECT_EQ(tree["user"]["gold"].dump(), "0");
    // Encoding must not touch the game: the item in memory stays unstamped and the uncounted coins
    // remain.
    EXPECT_EQ(game.pets[0]->battler->equips[0]->secret, "");
    EXPECT_EQ(game.user.gold, 9999);
}

TEST_F(EncodingTest, DefaultsWhatIsMissingAndKeepsWhatIsUnknown) {
    Json tree = serialize(game);
    for (const char* path : {"/novelty", "/user/novelty", "/user/equips/0/novelty", "/pets/0/battler/novelty"}) {
        tree = edited(tree, {path, R"({"kept": [1, 0.1, "字"]})"});
    }
    Json sparse = tree;
    // The erased entries are ones the fixture left at their defaults. Filling them in must
    // therefore reproduce the full tree, unknown keys included.
    sparse.erase("_MasterVolume");
    sparse["user"].erase("heros");
    sparse["user"]["equips"][0].erase("rank");
    EXPECT_EQ(serialize(unserializeGame(sparse).value()), tree);
}

TEST_F(EncodingTest, EditedValuesCountOnlyWhenRestamped) {
    const Json tree = edited(edited(serialize(game), {"/user/gold", "9999"}), {"/user/equips/0/damage", "9999"});
    // The edited coins are dropped to 0, whereas the edited item stays in the list and merely
    // fails its check.
    const GameData checked = unserializeGame(tree).value();
    EXPECT_EQ(checked.user.gold, 0);
    EXPECT_FALSE(checked.user.equips[0]->checkInvalid());

    // Restamp accepts the values as they stand and gives them matching stamps, so both checks
    // pass.
    GameData restamped = unserializeGame(tree, Digests::Restamp).value();
    EXPECT_TRUE(restamped.user.checkGold());
    EXPECT_EQ(restamped.user.gold, 9999);
    EXPECT_TRUE(restamped.user.equips[0]->checkInvalid());
}

TEST_F(EncodingTest, ABadSaveFailsAsAWhole) {
    // Each row spoils a fresh tree in one place: a wrong type, a fraction or 1e300 where an
    // integer belongs, a level or slot out of range, or a wrong class name. Unknown keys are
    // normally kept, but not if they contain an object of an unknown class.
    for (const Edit& edit : std::initializer_list<Edit>{
             {"", "[]"},
             {"", R"({"user": {}})"},
             {"/user", "null"},
             {"/user/gold", R"("500")"},
             {"/user/max_floor", "1.5"},
             {"/user/level_forge", "1e300"},
             {"/user/charId", "5"},
             {"/user/xuewei/5/lv", "121"},
             {"/user/heros", "[]"},
             {"/user/items", R"({"1": {}})"},
             {"/user/achievement", R"({"first": []})"},
             {"/user/equips/0", "null"},
             {"/user/equips/0/pos", "6"},
             {"/user/equips/0/twohand", "1"},
             {"/user/equips/0/class/__cname", R"("PetData")"},
             {"/user/heros/0/novelty", R"([{"class": {"__cname": "Intruder"}}])"},
             {"/pets/0", "{}"},
             {"/pets/0/base_battler/equips", "[]"},
         }) {
        EXPECT_FALSE(unserializeGame(edited(serialize(game), edit))) << edit.first << " = " << edit.second;
    }
}

TEST_F(EncodingTest, ASnapshotFightsLikeItsPlayer) {
    const auto snapshot =
        unserializeSnapshot(edited(edited(ladderEntry(), {"/uid", R"("7")"}), {"/xiulianLv", R"("2")"}));
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(serialize(*snapshot), ladderEntry());
    const EnemyPtr opponent = snapshot->makeOpponent(testTables());
    // The opponent must describe itself just as the player does at the same level 2, and enter the
    // fight unhurt.
    EXPECT_EQ(opponent->get_explain(), game.user.get_explain(testTables(), 2));
    EXPECT_FALSE(opponent->isHurt());

    // A score board entry carries fewer fields than a ladder entry; comparing whole trees also
    // proves that nothing else is written.
    const PlayerSnapshot boardEntry = PlayerSnapshot::forScoreBoard(7, game.user, {}, 450);
    EXPECT_EQ(serialize(boardEntry),
              Json::parse(R"({"uid": 7, "uname": "", "charId": 2, "headframe": 1, "score": 450, "equips": []})"));
}

TEST_F(EncodingTest, ABadSnapshotFailsAsAWhole) {
    // Numeric strings pass, but a word as uid does not. Levels are bounded on both sides, so -1
    // and 9999 both fail.
    for (const Edit& edit : std::initializer_list<Edit>{
             {"", "7"},
             {"/uid", R"("seven")"},
             {"/uname", "7"},
             {"/charId", "0"},
             {"/xiulianLv", "-1"},
             {"/xiulianLv", "9999"},
             {"/xuewei/0/lv", "121"},
             {"/xuewei/0/type", "7"},
             {"/equips/0/pos", "-1"},
             {"/equips/0/pos", "1"},
             {"/equips/0/pos", "5"},
             {"/equips/0/class/__cname", "7"},
         }) {
        EXPECT_FALSE(unserializeSnapshot(edited(ladderEntry(), edit))) << edit.first << " = " << edit.second;
    }
}

}  // namespace
}  // namespace tovrane
