/*
 * Checks the lasting gains of a player: heroes, head frames, pet cells, feeding, acupoints and
 * their battles, and pill conversion. The rules return a result code, an optional or a flag, and
 * the tests compare it with the coins, pills and levels left in the game. Acupoint levels depend
 * on the trials cleared and on pills, which the battles pay out.
 */
#include <utility>

#include <gmock/gmock.h>

#include "base/RandomSource.h"
#include "model/player/GameData.h"
#include "model/rules/AcupointBattle.h"
#include "model/rules/Acupoints.h"
#include "model/rules/HeadFrames.h"
#include "model/rules/Heroes.h"
#include "model/rules/Pets.h"
#include "support/TestItems.h"
#include "support/TestTables.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

TEST(GrowthRules, WhatIsOwnedIsNotSoldAgainAndWhatIsNotCannotBeUsed) {
    GameData game;
    game.addGold(200'000);
    const HeadFrameRow& silver = gamedata::data().headframe.at(2);
    EXPECT_FALSE(useHero(game.user, 4, "image/default4.png"));
    EXPECT_FALSE(useHeadFrame(game.user, silver.id));

    EXPECT_EQ(unlockHero(game, 4), HeroUnlock::Done);
    EXPECT_EQ(unlockHero(game, 4), HeroUnlock::AlreadyOwned);
    EXPECT_EQ(buyFrameWithCoins(game, silver), FramePurchase::Done);
    EXPECT_EQ(buyFrameWithCoins(game, silver), FramePurchase::AlreadyOwned);
    // Hero and frame cost 110,000 together; the repeated purchases charged nothing.
    EXPECT_EQ(game.user.gold, 90'000);
    EXPECT_EQ(game.user.use_gold_sum, 0);

    // A direct write does not match the signed 90,000, so the coins do not count.
    game.user.gold = 1e9;
    EXPECT_EQ(unlockHero(game, 2), HeroUnlock::TooFewCoins);
}

TEST(GrowthRules, PetCellsGrowDearerUpToFive) {
    GameData game;
    std::vector<int> prices;
    // Each purchase moves the offer on, from cell 2 to cell 5, and an empty offer ends the loop. A
    // refused cell would be offered forever, hence the assertion inside.
    for (auto offer = nextPetCell(game.user); offer; offer = nextPetCell(game.user)) {
        EXPECT_EQ(offer->cell, game.user.get_cnt_petcell() + 1);
        prices.push_back(offer->price);
        ASSERT_TRUE(receivePetCell(game, offer->cell));
    }
    EXPECT_THAT(prices, testing::ElementsAre(100, 500, 2000, 5000));
    EXPECT_EQ(game.user.get_cnt_petcell(), kMostPetCells);
}

TEST(GrowthRules, APetTakesOnlyUnlockedCarriedItems) {
    GameData game;
    SeededRandom random(1);
    PetData pet;
    pet.set_battler(EnemyBattler::get_rand({random, testTables()}, 5, Area::Tower, 0, Difficulty::Normal));
    const ItemPtr locked = game.user.items.emplace_back(stamped({.damage = 10}));
    locked->is_precious = true;
    // Worn, not carried, so feeding must refuse it even though it is unlocked.
    const ItemPtr worn = game.user.equips.emplace_back(stamped({.damage = 10}));

    EXPECT_FALSE(feedPet(game, random, pet, locked));
    EXPECT_FALSE(feedPet(game, random, pet, worn));
    EXPECT_EQ(game.user.items.size(), 1U);
    EXPECT_EQ(pet.link, 0);
}

TEST(GrowthRules, EachClearedTrialOpensTenMoreAcupointSteps) {
    constexpr int kKind = 6;
    GameData game;
    // Enough pills that the closed tiers are the only thing that stops the raises.
    game.addShopItem(acupointPill(kKind), 1'000'000);
    int expected = 0;
    for (const Difficulty mode : {Difficulty::Normal, Difficulty::Hard, Difficulty::Inferno}) {
        // The order of areas and modes is the order in which tiers open: all four areas on one
        // difficulty, then the next. One floor short of the top keeps a tier closed.
        for (const Area extra : {Area::Tower, Area::Dungeon, Area::Arena, Area::Chaos}) {
            game.user.floorRecord(extra, mode) = kTopFloor - 1;
            EXPECT_EQ(raiseAcupoint(game, kKind), AcupointRaise::TierClosed);
            game.user.floorRecord(extra, mode) = kTopFloor;
            while (raiseAcupoint(game, kKind) == AcupointRaise::Done) {
            }
            // The macro evaluates its arguments once, so the sum grows by one tier per trial and
            // ends at twelve tiers.
            EXPECT_EQ(game.user.xuewei[kKind - 1].lv, expected += kStarsPerTier);
        }
    }
    EXPECT_EQ(raiseAcupoint(game, kKind), AcupointRaise::AtTheTop);
    EXPECT_EQ(raiseAcupoint(game, 1), AcupointRaise::TooFewPills);
}

TEST(GrowthRules, AnAcupointBattleIgnoresTheAcupointsAndPaysAPillEveryThreeToFiveKills) {
    GameData game;
    SeededRandom random(1);
    // Measured before the acupoint is raised, so an equal value in the battle shows that level 50
    // had no effect there.
    const double plainHp = game.user.makeFighter(testTables(), 0).get_hp_max();
    game.user.xuewei[0].lv = 50;
    AcupointBattle trial(game, {random, testTables()}, 0, 2);
    EXPECT_EQ(trial.battle().chara.get_hp_max(), plainHp);

    for (int kill = 1, lastPill = 0; kill <= 300; ++kill) {
        if (!trial.bookKill().chestDrift) continue;
        // The exchange stores this kill and returns the last one that paid, so the difference is
        // the gap between two pills; the first gap counts from 0.
        EXPECT_THAT(kill - std::exchange(lastPill, kill), testing::AnyOf(3, 4, 5));
    }
    // Gaps of at most 5 over 300 kills give at least 60 pills.
    EXPECT_GE(trial.pillsWon(), 60);
    EXPECT_EQ(game.user.shopItemCount(acupointPill(2)), trial.pillsWon());
}

TEST(PillConversion, MovesNoMorePillsThanAreHeld) {
    GameData game;
    game.addShopItem(acupointPill(1), 5);
    // Three orders of 3 against 5 pills move 3, then the remaining 2, then none.
    for (int order = 0; order < 3; ++order) convertPills(game, {.from = 1, .to = 2, .amount = 3});
    EXPECT_EQ(game.user.shopItemCount(acupointPill(1)), 0);
    EXPECT_EQ(game.user.shopItemCount(acupointPill(2)), 5);
}

}  // namespace
}  // namespace tovrane
