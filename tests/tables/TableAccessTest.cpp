/*
 * Pins the loaded game tables to known values and checks both ways of reading them. The first
 * tests use the shared tables of gamedata::data(), by id and by group. The VerifiedRows tests load
 * tables of their own and read them through TempData, which compares a row with the digests held
 * in CheckData. Those digests exist only after initGameTemplate has run, so each of these tests
 * calls it before it expects a row.
 */
#include <gmock/gmock.h>

#include "tables/TempData.h"

namespace tovrane {
namespace {

using testing::ElementsAre;

TEST(Tables, RowsArriveTypedAndLeftOutColumnsAreZero) {
    const GameTemplate& tables = gamedata::data();
    const EquipRow& club = tables.equip.at(3);
    EXPECT_EQ(club.name, "木棍");
    EXPECT_EQ(club.speed, -25);
    EXPECT_EQ(club.armor, 0);
    EXPECT_TRUE(club.twohand && club.ignorearmor && !club.ignoreresist);
    EXPECT_EQ(tables.shop.at(1).group, ShopGroup::Coins);
    EXPECT_EQ(tables.vip_config.at(6).lv[12], 1'000'000'000);
    EXPECT_THAT(tables.qd.at(1).equipIds(), ElementsAre());
    EXPECT_THAT(tables.qd.at(7).equipIds(), ElementsAre(24, 47));
    // A lookup by find answers a missing id with null, so callers can probe for gaps in the
    // numbering.
    EXPECT_EQ(tables.item.find(4), nullptr);
}

TEST(Tables, AGroupHoldsTheTablesOwnRowsInIdOrder) {
    const auto& acupoints = gamedata::data().acupointData;
    const auto steps = gamedata::getIndexedData(acupoints, 3);
    ASSERT_EQ(steps.size(), 120u);
    // Index 10 is the eleventh step of type 3, yet its id is 63: a position within a group is not
    // a row id. Comparing addresses shows that the group points into the table and holds no
    // copies.
    EXPECT_EQ(steps[10], &acupoints.at(63));
    EXPECT_EQ(steps[10]->name, "承光穴2重1星");
    EXPECT_TRUE(gamedata::getIndexedData(gamedata::data().achievement, 99).empty());
}

TEST(Tables, NoStepOfGrowthLowersAStat) {
    // Equal values pass, since a step may leave a stat as it was. The pointers to members let one
    // check serve both tables, whose rows share the stat columns.
    const auto expectRising = [](const auto& before, const auto& after) {
        for (const auto stat : {&StatColumns::max_hp, &StatColumns::damage, &StatColumns::hit, &StatColumns::speed,
                                &StatColumns::avoid, &StatColumns::armor}) {
            EXPECT_GE(after.*stat, before.*stat) << after.name;
        }
    };
    const GameTemplate& tables = gamedata::data();
    for (const auto& level : tables.lightattribute) {
        // The last level has no successor, so find returns null and the comparison is skipped.
        if (const auto* next = tables.lightattribute.find(level.id + 1)) expectRising(level, *next);
    }
    for (int type = 1; type <= 6; ++type) {
        const auto steps = tables.acupointData.ofType(type);
        for (std::size_t step = 1; step < steps.size(); ++step) expectRising(*steps[step - 1], *steps[step]);
    }
}

// The order of the members matters: verified is built from the other two, so they must be declared
// before it.
class VerifiedRows : public testing::Test {
protected:
    GameTemplate tables = loadGameTemplate();
    CheckData checks;
    TempData verified{checks, tables};
};

TEST_F(VerifiedRows, NeedTheDigestsAndARow) {
    // Row 1 exists at this point, but without digests it is refused all the same.
    EXPECT_THROW(verified.getHeroByCharId(1), Failure);

    initGameTemplate(checks, tables);
    EXPECT_EQ(&verified.getHeroByCharId(1), &tables.hero.at(1));
    EXPECT_EQ(verified.getXiuLianPropById(20).armor, 205);
    EXPECT_TRUE(verified.getEnemyById(9).lastboss);
    EXPECT_EQ(verified.getAchievementById(17).mtype, MoneyType::Premium);
    EXPECT_EQ(verified.getQdById(7).gold, 10888);
    EXPECT_THROW(verified.getEquipById(6303), Failure);

    // checkData reports a bad row by returning false, where the getters above throw.
    EXPECT_TRUE(verified.checkData("shop", 21));
    EXPECT_FALSE(verified.checkData("shop", 22));
    EXPECT_FALSE(verified.checkData("headframe", 1)) << "it is not guarded, so it has no digests";
}

TEST_F(VerifiedRows, RefuseOnlyTheRowThatWasEditedInMemory) {
    initGameTemplate(checks, tables);
    auto& sword = const_cast<EquipRow&>(tables.equip.at(1));
    // This must be a copy, because the edits below write through the reference.
    const EquipRow honest = sword;
    // The edits are chosen to slip past a weak digest: a change of a billionth, two values that
    // trade places and so keep their sum, a flipped flag and a longer name.
    void (*const edits[])(EquipRow&) = {
        [](EquipRow& row) { row.damage += 1e-9; },
        [](EquipRow& row) { std::swap(row.damage, row.hit); },
        [](EquipRow& row) { row.ignoreresist = true; },
        [](EquipRow& row) { row.name += "!"; },
    };
    for (const auto edit : edits) {
        edit(sword);
        EXPECT_THROW(verified.getEquipById(1), Failure);
        // Row 2 must still pass, which shows that one bad row does not spoil its neighbours.
        EXPECT_NO_THROW(verified.getEquipById(2));
        // Restoring the row gives the next edit a sound start and shows that a refusal does not
        // stick.
        sword = honest;
        EXPECT_NO_THROW(verified.getEquipById(1));
    }
}

}  // namespace
}  // namespace tovrane
