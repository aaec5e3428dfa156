/*
 * Checks which row a drop comes from, given its origin and the draws. The scripted cases reach
 * single rows by the running sum of the weights, a seeded run looks for treasures that must not
 * drop, and the last test alters a row after its digest was taken.
 */
#include <set>

#include <gtest/gtest.h>

#include "model/items/EquipItem.h"
#include "support/ScriptedRandom.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

constexpr double kHit = 0, kMiss = 0.99;

// Both ends count, and at() throws on a gap, so the ids must be consecutive.
double weightOf(int firstId, int lastId) {
    double total = 0;
    for (int id = firstId; id <= lastId; ++id) total += gamedata::data().equip.at(id).weight;
    return total;
}

TEST(ItemGeneration, TakesItsDrawsInOrder) {
    struct Case {
        const char* what;
        ItemOrigin origin;
        ScriptedRandom draws;
        int id;
    };
    // The last draw is a position in the summed weights of the eligible rows. In the second case
    // it passes rows 1 to 16, and 19 follows because 17 and 18 are left out, as the subtraction in
    // the third case shows.
    const Case cases[] = {
        {"the first tier alone", {}, {kMiss, weightOf(1, 16)}, 1},
        {"the second tier by luck", {}, {0.49, weightOf(1, 16)}, 19},
        {"the third tier on its second chance",
         {.rank = 3},
         {0.66, 0.24, kMiss, kMiss, weightOf(1, 36) - weightOf(17, 18)},
         39},
        {"the arena's own rows", {.extra = 2}, {kHit, kMiss, kMiss, kMiss, weightOf(58, 73) + 2}, 77},
        {"a pet's picks",
         {.extra = 1, .pet = true},
         {kMiss, kMiss, 0.49, 1, 1, 1, 1, 1, 3, kMiss, weightOf(58, 73) + 5},
         909},
        {"a premium draw passes over the low tiers",
         {.lottery = 1},
         {kHit, kHit, 0.2, kMiss, kMiss, kMiss, 0.29, weightOf(58, 73) + 4},
         933},
        {"the sets of the hard modes",
         {.mode = Difficulty::Hard},
         {kHit, kMiss, 0.4, 0.11, 0.11, weightOf(58, 73)},
         7001},
    };
    for (Case c : cases) {
        const ItemPtr item = EquipItem::get_rand({c.draws, testTables()}, c.origin);
        EXPECT_EQ(item->id, c.id) << c.what;
        EXPECT_EQ(item->secret, item->getEquipSecret()) << c.what;
        EXPECT_TRUE(c.draws.exhausted()) << c.what;
    }
}

TEST(ItemGeneration, NeverGivesAGuardiansTreasure) {
    const std::set<int> setTreasures{6003, 6017, 6103, 6106, 6204, 6205, 6304, 6306,
                                     6403, 7002, 7005, 7104, 7203, 7204, 7303};
    SeededRandom random(1);
    for (int drop = 0; drop < 3000; ++drop) {
        // Braces evaluate their parts from left to right, which fixes the order of these draws.
        const ItemOrigin origin{random.integer(1, 6), random.integer(0, 6), drop % 2 == 0, random.integer(0, 1),
                                static_cast<Difficulty>(drop % kDifficultyCount)};
        const int id = EquipItem::get_rand({random, testTables()}, origin)->id;
        ASSERT_FALSE((id >= 105 && id <= 125) || setTreasures.contains(id)) << id;
    }
}

TEST(ItemGeneration, FailsOnAnAlteredRowEvenWhenAnotherIsPicked) {
    const GameTemplate rows = loadGameTemplate();
    CheckData checks;
    initGameTemplate(checks, rows);
    // Row 16 no longer matches its digest from here on. The same draws picked row 1 in the first
    // case above; here the check fails before the weighted draw, which stays unused.
    const_cast<EquipRow&>(rows.equip.at(16)).damage += 1;
    ScriptedRandom draws{kMiss, weightOf(1, 16)};
    EXPECT_THROW(EquipItem::get_rand({draws, TempData(checks, rows)}, {}), Failure);
    EXPECT_FALSE(draws.exhausted());
}

}  // namespace
}  // namespace tovrane
