/*
 * Checks what a player can do with equipment: wear, store, sell, level up facilities, merge, forge
 * and bless. Many of the rules return a variant that holds either the result or a refusal, and the
 * tests match on which one came back. They then compare the bag, the coins, the spending total and
 * the daily counts, because a refusal must leave these alone while a paid attempt that fails still
 * moves them.
 */
#include <gmock/gmock.h>

#include "model/player/GameData.h"
#include "model/rules/Facilities.h"
#include "model/rules/Inventory.h"
#include "model/rules/Selling.h"
#include "model/rules/Upgrading.h"
#include "support/ScriptedRandom.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::VariantWith;

// Gives each test a fresh game. The scripted random source starts empty, so a test that expects a
// draw must append it first.
class EquipmentRules : public testing::Test {
protected:
    // Stamps the item and puts it at the end of the bag. The returned pointer refers to the
    // carried item itself, so a test can alter it later.
    ItemPtr carry(const EquipItem& item = {.damage = 10}) { return user.items.emplace_back(stamped(item)); }
    // Goes through addGold so that the digest of the coins stays in step. A direct write would
    // make the next purchase see too few coins.
    void setCoins(double coins) { game.addGold(coins - user.gold); }
    // A kind without an entry has not been done today and counts as 0.
    int doneToday(DailyTaskKind kind) const { return user.getDailyTask(kind) ? user.getDailyTask(kind)->cnt : 0; }
    auto merge(const MergePair& pair, Discount discount = {}) {
        return mergeItems(game, {random, testTables()}, pair, discount);
    }

    GameData game;
    UserData& user = game.user;
    ScriptedRandom random;
};

TEST_F(EquipmentRules, WearingSwapsWithinASlotAndKeepsShieldsFromTwoHanders) {
    const ItemPtr spear = carry({.twohand = true}), sword = carry(), shield = carry({.pos = Slot::Shield});
    const ItemPtr ore = carry({.pos = Slot::Material});

    // Null means that the item was put on and nothing had to come off.
    EXPECT_THAT(wearItem(user, spear), VariantWith<ItemPtr>(testing::IsNull()));
    EXPECT_THAT(wearItem(user, shield), VariantWith<WearRefusal>(WearRefusal::ShieldWithTwoHander));
    // Sword and spear share a slot, so the spear comes back. It goes to the end of the bag, behind
    // the ore, and the freed hand lets the shield on.
    EXPECT_THAT(wearItem(user, sword), VariantWith<ItemPtr>(spear));
    EXPECT_THAT(wearItem(user, shield), VariantWith<ItemPtr>(testing::IsNull()));
    EXPECT_THAT(wearItem(user, spear), VariantWith<WearRefusal>(WearRefusal::TwoHanderWithShield));
    EXPECT_THAT(wearItem(user, ore), VariantWith<WearRefusal>(WearRefusal::Material));
    EXPECT_THAT(user.equips, ElementsAre(sword, shield));
    EXPECT_THAT(user.items, ElementsAre(ore, spear));
}

TEST_F(EquipmentRules, FullCellsStopTheWarehouseButNotTakingOff) {
    wearItem(user, carry());
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(storeItem(user, carry()));
    // The thirteenth item finds the 12 warehouse cells full and stays in the bag, which is then
    // filled to 89.
    EXPECT_FALSE(storeItem(user, carry()));

    while (user.items.size() < 89) carry();
    // This one makes 90, which fills the bag, so the next is refused.
    EXPECT_TRUE(takeBackItem(user, user.warehouses[0]));
    EXPECT_FALSE(takeBackItem(user, user.warehouses[0]));
    // Taking off ignores the limit and brings the bag to 91; refusing would trap a worn item on a
    // player with a full bag.
    takeOffItem(user, user.equips[0]);
    EXPECT_EQ(user.items.size(), 91);
    EXPECT_EQ(user.warehouses.size(), 11);
}

TEST_F(EquipmentRules, AnItemIsSoldOnceAndNeverWhileLocked) {
    const ItemPtr locked = carry({.is_precious = true}), plain = carry({.rank = 2});
    EXPECT_EQ(sellItem(game, locked), std::nullopt);
    EXPECT_EQ(sellItem(game, plain), 11);
    // A sold item is no longer carried, so a second sale throws and pays nothing.
    EXPECT_THROW(sellItem(game, plain), Failure);

    EXPECT_THAT(user.items, ElementsAre(locked));
    EXPECT_THAT((std::array{user.gold, user.get_gold_sum, user.sell_gold_sum}), testing::Each(11));
    EXPECT_EQ(doneToday(DailyTaskKind::Sell), 1);
}

TEST_F(EquipmentRules, ABatchIsTheFirstThirtyPlainItemsAndCountsAsOneSale) {
    const ItemList spared{carry({.mix_num = 1}), carry({.rank = 2}), carry({.is_precious = true}),
                          carry({.pos = Slot::Material})};
    const ItemPtr immortal = carry({.perfect = 1});
    // The argument is the highest rank taken: 2 selects the rank 2 item and the lower one. Blessed
    // items, locked items and materials are passed over at any rank.
    EXPECT_THAT(selectBatch(user, 2), ElementsAre(spared[1], immortal));

    for (int i = 0; i < 44; ++i) carry();
    // 44 new items and the immortal one make 45, each worth 2: the first batch sells 30 for 60,
    // the second the other 15 for 30.
    EXPECT_EQ(sellBatch(game, selectBatch(user, 1)), 60);
    EXPECT_EQ(sellBatch(game, selectBatch(user, 1)), 30);
    EXPECT_EQ(user.items, spared);
    EXPECT_EQ(user.sell_cnt, 2);
    // A batch raises sell_cnt by one but does not count towards the daily task.
    EXPECT_EQ(doneToday(DailyTaskKind::Sell), 0);
}

TEST_F(EquipmentRules, LevelsTestTheCoinsBeforeTheTop) {
    const std::pair<Facility, int> tops[]{
        {Facility::Warehouse, 15}, {Facility::Bag, 15}, {Facility::Forge, 26}, {Facility::Blessing, 15}};
    for (const auto& [facility, top] : tops) {
        setCoins(1e11);
        // The facilities share one game, so the total restarts for each and can be compared with
        // the coins spent on it.
        user.use_gold_sum = 0;
        EXPECT_THAT(buyLevel(game, facility), VariantWith<double>(1000));
        // The purchase above led from level 1 to 2, so this loop ends exactly at the top.
        for (int level = 2; level < top; ++level) buyLevel(game, facility);
        EXPECT_THAT(buyLevel(game, facility), VariantWith<LevelRefusal>(LevelRefusal::AtTheTop));
        EXPECT_EQ(levelOf(user, facility), top);
        EXPECT_EQ(user.use_gold_sum, 1e11 - user.gold);

        // One coin short at the top reports the coins, not the top, because the coins are tested
        // first.
        setCoins(nextLevelPrice(user, facility) - 1);
        EXPECT_THAT(buyLevel(game, facility), VariantWith<LevelRefusal>(LevelRefusal::TooFewCoins));
    }
}

TEST_F(EquipmentRules, CellsHaveNoTopAndStayOutOfTheStatistics) {
    // Raises the level from 1 to 100, far past the point where the price stops at 1e9.
    game.addEquipCell(99);
    setCoins(1e9);
    EXPECT_THAT(buyLevel(game, Facility::Cells), VariantWith<double>(1e9));
    EXPECT_EQ(user.level_equipcell, 101);
    EXPECT_EQ(user.gold, 0);
    EXPECT_EQ(user.use_gold_sum, 0);

    // Written past addGold, so the digest still belongs to 0 and the coins do not count.
    user.gold = 1e9;
    EXPECT_THAT(buyLevel(game, Facility::Cells), VariantWith<LevelRefusal>(LevelRefusal::TooFewCoins));
}

TEST_F(EquipmentRules, DiscountsRoundDownAtEachStep) {
    EXPECT_EQ((Discount{0.1, Privilege::MonthCard}.appliedTo(50)), 40);
    EXPECT_EQ((Discount{0.02, Privilege::PermanentCard}.appliedTo(30)), 24);
    EXPECT_EQ((Discount{0.2, Privilege::Both}.appliedTo(1000)), 600);
    // 11 less 2 percent is 10.78, cut to 10; both cards leave three quarters, 7.5, cut to 7.
    // Rounding once at the end would give 8.
    EXPECT_EQ((Discount{0.02, Privilege::Both}.appliedTo(11)), 7);
}

TEST_F(EquipmentRules, AMergeNeedsTheFullPriceAndGivesWhatThePreviewShowed) {
    const MergePair pair{carry(), carry({.armor = 20})};
    const Discount discount{0.1, Privilege::MonthCard};
    // Copied before the merge, which changes the main item in place.
    const EquipItem promised = *pair.preview();

    // The discounted price is 40, yet 49 coins are refused: the player must hold the full 50 and
    // is then charged 40.
    setCoins(49);
    EXPECT_THAT(merge(pair, discount), VariantWith<UpgradeRefusal>(UpgradeRefusal::TooFewCoins));
    setCoins(50);
    EXPECT_TRUE(std::get<MergeOutcome>(merge(pair, discount)).succeeded);
    EXPECT_EQ(*pair.main, promised);
    EXPECT_THAT(user.items, ElementsAre(pair.main));
    EXPECT_EQ(user.gold, 10);
    EXPECT_EQ(user.use_gold_sum, 40);
}

TEST_F(EquipmentRules, AMaterialCanSpoilAMergeWhichIsPaidAndCountedAllTheSame) {
    const ItemPtr sword = carry();
    const EquipItem before = *sword;
    setCoins(1000);
    // One draw for each merge with a material: 50 spoils the first, 149 lets the second succeed.
    random.append({50, 149});

    EXPECT_FALSE(std::get<MergeOutcome>(merge({sword, carry({.pos = Slot::Material, .armor = 20})})).succeeded);
    EXPECT_EQ(*sword, before);
    EXPECT_LT(user.gold, 1000);
    EXPECT_TRUE(std::get<MergeOutcome>(merge({sword, carry({.pos = Slot::Material, .armor = 20})})).succeeded);
    EXPECT_GT(sword->armor, 0);
    // Both materials are gone, the one from the spoiled merge too.
    EXPECT_THAT(user.items, ElementsAre(sword));
    EXPECT_EQ(user.mix_cnt, 2);
    EXPECT_EQ(doneToday(DailyTaskKind::Merge), 2);

    const double coins = user.gold;
    // This material makes the merge throw before anything is taken, so coins and bag stay as they
    // were.
    EXPECT_THROW(merge({sword, carry({.id = 987654, .pos = Slot::Material})}), Failure);
    EXPECT_EQ(user.gold, coins);
    EXPECT_EQ(user.items.size(), 2);
}

TEST_F(EquipmentRules, ForgingIsPricedByItsResultAndBlessingByTheItemAsItIs) {
    const ItemPtr forged = carry(), blessed = carry();
    SeededRandom draws(1);
    // Enough for the forge at 26 and the blessing at 9, which leave 6 for a second forge. That one
    // is refused, so it is missing from the total of 35 and from the counts.
    setCoins(41);

    EXPECT_THAT(forgeItem(game, *forged), VariantWith<double>(26));
    EXPECT_EQ(forged->damage, 11);
    EXPECT_THAT(blessItem(game, draws, *blessed, {0.2, Privilege::Both}), VariantWith<double>(9));
    EXPECT_EQ(blessed->mix_num, 1);
    EXPECT_THAT(forgeItem(game, *forged), VariantWith<UpgradeRefusal>(UpgradeRefusal::TooFewCoins));

    EXPECT_EQ(user.use_gold_sum, 35);
    EXPECT_THAT((std::array{user.forge_cnt, user.enchant_cnt, doneToday(DailyTaskKind::Forge),
                            doneToday(DailyTaskKind::Enchant)}),
                testing::Each(1));
}

TEST_F(EquipmentRules, UnfitItemsAndShortCoinsAreRefusedBeforeAnythingIsTaken) {
    const ItemPtr sound = carry(), tampered = carry(), immortal = carry({.perfect = 1});
    // Changed after stamping, so the item no longer passes its check. That alone is no ground for
    // refusal: with 4 coins the answer is the missing coins.
    tampered->damage = 999;
    setCoins(4);

    // Immortal items and materials get their own refusal although the coins are short as well, so
    // the kind of item is tested before the coins.
    const std::pair<ItemPtr, UpgradeRefusal> cases[]{{tampered, UpgradeRefusal::TooFewCoins},
                                                     {immortal, UpgradeRefusal::Immortal},
                                                     {carry({.pos = Slot::Material}), UpgradeRefusal::Material}};
    for (const auto& [item, refusal] : cases) {
        EXPECT_THAT(forgeItem(game, *item), VariantWith<UpgradeRefusal>(refusal));
        EXPECT_THAT(blessItem(game, random, *item, {}), VariantWith<UpgradeRefusal>(refusal));
        EXPECT_THAT(merge({item, sound}), VariantWith<UpgradeRefusal>(refusal));
    }
    EXPECT_THAT(merge({sound, tampered}), VariantWith<UpgradeRefusal>(UpgradeRefusal::TooFewCoins));
    EXPECT_THAT(merge({sound, immortal}), VariantWith<UpgradeRefusal>(UpgradeRefusal::Immortal));
    EXPECT_EQ(user.gold, 4);
    EXPECT_EQ(user.items.size(), 4);
    EXPECT_TRUE(user.daily_task.empty());
}

TEST_F(EquipmentRules, AnItemThatFailsItsCheckIsChargedAndCountedButComesOutUnchanged) {
    const ItemPtr tampered = carry();
    tampered->damage = 999;
    // Taken after the edit, so unchanged means that the 999 stays.
    const EquipItem before = *tampered;
    setCoins(1000);

    // Forged as it is, so priced without the upgrade that a forge would add.
    EXPECT_EQ(forgePrice(user, *tampered), 5);
    EXPECT_THAT(forgeItem(game, *tampered), VariantWith<double>(5));
    EXPECT_THAT(blessItem(game, random, *tampered, {0.2, Privilege::Both}), VariantWith<double>(9));
    const ItemPtr sound = carry();
    const EquipItem soundBefore = *sound;
    // The failing item is first the main one and then the material. Both merges charge 50 and use
    // up the material, but neither improves the main item, so only the sound one is left in the
    // bag.
    for (const auto& [main, material] : {std::pair{tampered, carry()}, {sound, tampered}}) {
        EXPECT_THAT(merge({main, material}), VariantWith<MergeOutcome>(testing::Field(&MergeOutcome::paid, 50)));
        EXPECT_THAT(user.items, testing::Not(testing::Contains(material)));
    }

    EXPECT_EQ(*sound, soundBefore);
    EXPECT_EQ(*tampered, before);
    EXPECT_THAT(user.items, ElementsAre(sound));
    EXPECT_EQ(user.gold, 1000 - 5 - 9 - 50 - 50);
    EXPECT_EQ(user.use_gold_sum, 5 + 9 + 50 + 50);
    EXPECT_THAT((std::array{user.forge_cnt, user.enchant_cnt, doneToday(DailyTaskKind::Forge),
                            doneToday(DailyTaskKind::Enchant)}),
                testing::Each(1));
    EXPECT_EQ(user.mix_cnt, 2);
    EXPECT_EQ(doneToday(DailyTaskKind::Merge), 2);
}

}  // namespace
}  // namespace tovrane
