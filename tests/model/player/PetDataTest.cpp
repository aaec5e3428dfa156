/*
 * Feeds pets and runs their searches for items with controlled random sources. A scripted source
 * hands out draws in the order in which set_params asks for them, so a new or reordered draw there
 * changes these results; check_drop runs on a seeded source or on a spy that records what is
 * asked.
 */
#include <gtest/gtest.h>

#include "model/player/PetData.h"
#include "support/ScriptedRandom.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

/// The draw that leaves a step of a bond at its plain size.
constexpr double kEven = 0.5;

PetData petWith(const EquipItem& stats) {
    PetData pet;
    pet.set_battler(EnemyBattler::getEnemyPvP({stats.clone()}));
    return pet;
}

TEST(Pet, TrustsFoodThatGivesItSomethingNew) {
    PetData pet = petWith({.damage = 10});
    const ItemPtr food = stamped({.damage = 2, .armor = 8});
    // The link draw of 0 gives 80, where the even draw in the next test gives 100.
    ScriptedRandom draws{/* like */ kEven, /* trust */ kEven, kEven, /* link */ 0};
    const Feeding feeding = pet.set_params(draws, food);
    EXPECT_TRUE(draws.exhausted());
    EXPECT_EQ(pet.battler->equips.at(0), food);
    EXPECT_EQ(food->damage, 9);
    EXPECT_EQ(feeding.values.like, 50);
    EXPECT_EQ(feeding.values.trust, 100 + 99);
    EXPECT_EQ(feeding.values.link, 80);
}

TEST(Pet, ResentsFoodThatWeakensIt) {
    PetData pet = petWith({.damage = 10});
    pet.trust = 1000;
    ScriptedRandom draws{/* depend */ kEven, /* like */ kEven, /* link */ kEven};
    const Feeding feeding = pet.set_params(draws, stamped({.damage = -30}));
    // The reported change keeps its full -50, while the pet's own like starts at 0 and stays
    // there.
    EXPECT_EQ(feeding.changes.like, -50);
    EXPECT_EQ(feeding.changes.trust, -200);
    EXPECT_EQ(std::tuple(pet.trust, pet.depend, pet.like, pet.link), std::tuple(800, 50, 0, 100));
}

TEST(Pet, FindsAnItemWhenItsMeterFillsAndItHasRoom) {
    SeededRandom random(1);
    PetData pet;
    ItemList finds;
    for (int duel = 0; duel < 400; ++duel) {
        if (ItemPtr found = pet.check_drop({random, testTables()})) finds.push_back(found);
        ASSERT_LE(pet.drop_charge, 1);
    }
    // The finds stop at the limit although the duels go on, so a full pet gets null.
    ASSERT_EQ(finds.size(), PetData::kMostFinds);
    EXPECT_EQ(pet.items, finds);
    EXPECT_TRUE(finds[0]->is_new);
}

TEST(Pet, SearchesFurtherWithStrongerBonds) {
    struct TierSpy : RandomSource {
        double real() override { return 0.99; }
        int integer(int lowest, int highest) override {
            // Keeps the upper bound of the first integer draw, which is the highest tier open to
            // the search.
            if (tier == 0) tier = highest;
            return lowest;
        }
        int tier = 0;
    };
    for (const auto& [bond, tier] : {std::pair{0.0, 1}, {5000.0, 5}, {10000.0, 6}}) {
        PetData pet{{bond, bond, bond, bond}};
        // A full meter makes the very first call search.
        pet.drop_charge = 1;
        TierSpy spy;
        pet.check_drop({spy, testTables()});
        EXPECT_EQ(spy.tier, tier);
    }
}

}  // namespace
}  // namespace tovrane
