/*
 * Checks which monster an area and floor bring, what the difficulty adds to it and what it pays.
 * meet() scripts the draws of a single encounter and insists that all of them are used, so each
 * list also fixes how many rolls the floor makes. One sweep with a seeded source covers the floors
 * that the scripted cases leave out.
 */
#include <gtest/gtest.h>

#include "model/fighters/CharaBattler.h"
#include "model/fighters/EnemyBattler.h"
#include "support/ScriptedRandom.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

using enum Area;
using enum Difficulty;

constexpr double kFirst = 0, kLast = 0.999;
// These stand on either side of the chance of 0.1: on floor 11 of the Tower, 0.09 leads to row 59
// and 0.1 to row 31.
constexpr double kBonus = 0.09, kNoBonus = 0.1;

// The draws come by value, so a table of cases can be const and keep its scripts unused.
EnemyPtr meet(Area extra, int floor, Difficulty mode, ScriptedRandom draws = {}, int towerRecord = 0) {
    EnemyPtr monster = EnemyBattler::get_rand({draws, testTables()}, floor, extra, towerRecord, mode);
    EXPECT_TRUE(draws.exhausted());
    return monster;
}

const EnemyRow& row(int id) {
    return gamedata::data().enemy.at(id);
}

TEST(Monsters, EachFloorHasItsKindsAndItsLevel) {
    struct Case {
        Area extra;
        int floor;
        ScriptedRandom draws;
        int enemyId, level;
    };
    // A regular floor takes two draws, the bonus roll and the pick, and an empty list means that
    // the floor has one fixed monster. Floor 50 of the Tower rolls once more, for the rare
    // guardian, which even a 0 cannot win with a record of 0.
    const Case cases[] = {
        {Tower, 0, {kBonus, kLast}, 26, 0},
        {Tower, 11, {kNoBonus, kLast}, 31, 4},
        {Tower, 11, {kBonus, kLast}, 59, 4},
        {Tower, 50, {0, kNoBonus, kFirst}, 27, 15},
        {Tower, 97, {kNoBonus, kLast}, 51, 29},
        {Tower, 100, {}, 9, 35},
        {Dungeon, 5, {kNoBonus, kLast}, 36, 18},
        {Dungeon, 30, {kNoBonus, kFirst}, 37, 48},
        {Dungeon, 0, {}, 10, 0},
        {Dungeon, 80, {}, 10, 60},
        {Dungeon, 100, {}, 11, 1},
        {Arena, 9, {}, 12, 5},
        {Arena, 1, {kNoBonus, kLast}, 41, 16},
        {Arena, 25, {kNoBonus, 0.75}, 52, 26},
        {Chaos, 1, {kNoBonus, kLast}, 61, 41},
        {Chaos, 11, {kNoBonus, kLast}, 51, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << number(c.extra) << ", floor " << c.floor);
        const EnemyPtr monster = meet(c.extra, c.floor, Normal, c.draws);
        EXPECT_EQ(monster->name, row(c.enemyId).name);
        EXPECT_EQ(monster->lv, c.level);
    }
}

TEST(Monsters, TheRareGuardianWaitsForThoseWhoReachedTheTop) {
    // 0.009 is below the chance of 0.01 and ends the draws at once; 0.01 misses and goes on to the
    // two of a regular monster.
    EXPECT_EQ(meet(Tower, 50, Normal, {0.009}, 100)->treasure->id, 108);
    EXPECT_FALSE(meet(Tower, 50, Normal, {0.01, kNoBonus, kFirst}, 100)->boss);
}

TEST(Monsters, TowerGuardiansHardenWithTheDifficulty) {
    const EnemyPtr normal = meet(Tower, 10, Normal);
    EXPECT_EQ(*normal->equips.at(0),
              (EquipItem{.damage = 15, .avoid = 25, .element = Element::Fire, .ignorearmor = true, .speed = -50}));
    EXPECT_EQ(normal->treasure->id, 105);

    const EnemyPtr inferno = meet(Tower, 10, Inferno);
    // Inferno adds to the guardian's own values: damage 15 + 3000, avoid 25 + 2000, speed -50 +
    // 5000. Element and ignorearmor stay as they were.
    EXPECT_EQ(*inferno->equips.at(0), (EquipItem{.damage = 3015,
                                                 .dmglimit = 2000,
                                                 .resist1 = 2000,
                                                 .resist2 = 2000,
                                                 .resist3 = 2000,
                                                 .resist4 = 2000,
                                                 .resist5 = 2000,
                                                 .resistdebuff = 20,
                                                 .avoid = 2025,
                                                 .counter = 1,
                                                 .crit_red = 4000,
                                                 .element = Element::Fire,
                                                 .max_hp = 20000,
                                                 .ignorearmor = true,
                                                 .speed = 4950}));
    EXPECT_FALSE(inferno->treasure);

    EXPECT_EQ(meet(Tower, 20, Hard)->equips.at(0)->resist2, 2020);
    // On floor 80 of Chaos the difficulty makes no difference to the item.
    EXPECT_EQ(*meet(Chaos, 80, Inferno)->equips.at(0), *meet(Chaos, 80, Normal)->equips.at(0));
}

TEST(Monsters, RegularOnesGetMinimumsAndSometimesAPeril) {
    // The harder modes take a third draw, for the peril: 0.19 is within its chance and 0.2, used
    // below, is not.
    EXPECT_EQ(*meet(Tower, 1, Hard, {kNoBonus, kFirst, 0.19})->equips.at(0), (EquipItem{.damage = 1200,
                                                                                        .spike = 2000,
                                                                                        .resistdebuff = 20.2,
                                                                                        .hit = 10000,
                                                                                        .avoid = 505,
                                                                                        .counter = 1,
                                                                                        .poison = 50.5,
                                                                                        .max_hp = 8000,
                                                                                        .ignoreresist = true,
                                                                                        .speed = 2550}));

    const EnemyPtr threeElements = meet(Arena, 25, Inferno, {kNoBonus, 0.86, 0.2});
    ASSERT_EQ(threeElements->equips.size(), 3u);
    EXPECT_EQ(threeElements->get_blind(), 0);
    // The third item holds nothing but its element, so the minimums did not reach it.
    EXPECT_EQ(*threeElements->equips[2], EquipItem{.element = Element::Thunder});
}

TEST(Monsters, EveryFloorOfEveryRunHasOneAtFullHp) {
    SeededRandom random(1);
    for (Area extra : {Tower, Dungeon, Arena, Chaos}) {
        for (Difficulty mode : {Normal, Hard, Inferno}) {
            // Runs from 0 to one above the top, and the full record passed below gives the rare
            // guardian its chance too.
            for (int floor = 0; floor <= kTopFloor + 1; ++floor) {
                const EnemyPtr monster = EnemyBattler::get_rand({random, testTables()}, floor, extra, kTopFloor, mode);
                ASSERT_TRUE(monster->isAlive() && !monster->isHurt()) << monster->name;
            }
        }
    }
}

TEST(Monsters, PayByTierAndLevel) {
    const auto monster = [](int level, int rank) { return EnemyBattler{{.lv = level}, rank}; };
    CharaBattler hero;
    // The value is 200 times the square root of 3, the rank. It is compared without tolerance, so
    // even another order of the multiplications could fail here.
    EXPECT_EQ(monster(2, 3).get_exp(hero), 346.41016151377545);
    hero.lv = 5;
    EXPECT_EQ(monster(10, 4).get_exp(hero), 80);
    EXPECT_EQ(monster(9, 4).get_drop_gold(2, Hard), 216);
    EXPECT_EQ(monster(20, 5).get_drop_gold(0, Normal), 50);
}

}  // namespace
}  // namespace tovrane
