/*
 * Checks achievements, lottery draws and VIP progress against the test tables. Achievements are
 * scanned from the player's counters and then granted, which moves the scan on to the next step.
 * The lottery test replays the rules' random draws on a second source with the same seed, so it
 * fixes their order and number as well as the prizes.
 */
#include <gtest/gtest.h>

#include "base/RandomSource.h"
#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "model/rules/Achievements.h"
#include "model/rules/Lottery.h"
#include "model/rules/Vip.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

using Status = AchievementStanding::Status;

TEST(AchievementRules, EachTypeIsReachedByItsOwnCounterAlone) {
    using enum AchievementType;
    const std::map<AchievementType, int UserData::*> counters{
        {Tower, &UserData::max_floor},  {Arena, &UserData::max_floor2},   {Dungeon, &UserData::max_floor1},
        {Chaos, &UserData::max_floor3}, {Forgings, &UserData::forge_cnt}, {Blessings, &UserData::enchant_cnt},
        {Merges, &UserData::mix_cnt},   {Sales, &UserData::sell_cnt},     {Draws, &UserData::buy_cnt}};
    for (const auto& [type, counter] : counters) {
        UserData user;
        // One short of the goal, with the other counters untouched, so the increment below must
        // make this type claimable and no other.
        user.*counter = scanAchievement(user, type).step.num - 1;
        EXPECT_EQ(scanAchievement(user, type).status, Status::InProgress);
        ++(user.*counter);
        for (const auto& each : counters)
            EXPECT_EQ(scanAchievement(user, each.first).status == Status::Claimable, each.first == type);
    }
}

TEST(AchievementRules, StepsTheServiceHasPaidArePassedOverAndTheOthersOfferedInOrder) {
    GameData game;
    // 17 and 19 count as paid already, and 9999 is no Tower step and changes nothing.
    ServerRecord account{.achieve = {19, 17, 9999}};
    markRecordedClaims(game.user, account);
    game.user.max_floor = 100;

    std::vector<int> offered;
    // Granting must mark the step, or the same one would be offered again; the limit of 20 ends
    // the loop in that case.
    while (scanAchievement(game.user, AchievementType::Tower).status == Status::Claimable && offered.size() < 20) {
        const AchievementRow& step = scanAchievement(game.user, AchievementType::Tower).step;
        offered.push_back(step.id);
        grantAchievement(game, account, step);
    }
    EXPECT_EQ(offered, (std::vector{11, 12, 13, 14, 15, 16, 18, 20}));
    EXPECT_EQ(game.user.gold, 5700);
    EXPECT_EQ(account.yb, 65);
}

TEST(LotteryRules, ACoinDrawRollsItsTierAndAPremiumDrawRollsTierThenAreaThenItem) {
    GameData game;
    game.addGold(625);
    SeededRandom random(7);
    SeededRandom twin(7);

    ItemList expected;
    for (int rank = 1; rank <= 3; ++rank) expected.push_back(EquipItem::get_rand({twin, testTables()}, {.rank = rank}));
    for (int prize = 0; prize < 10; ++prize) {
        // Tier before area, as the rules draw them: a draw of 5 gives tier 4 + 5 % 3 = 6, and the
        // next draw gives an area from 0 to 3.
        const int rank = 4 + twin.integer(1, 65535) % 3;
        const int area = twin.integer(1, 65535) % 4;
        expected.push_back(EquipItem::get_rand({twin, testTables()}, {.rank = rank, .extra = area, .lottery = 1}));
    }

    for (const CoinDraw& draw : kCoinDraws) drawForCoins(game, {random, testTables()}, draw);
    rollYbDraw(game, {random, testTables()}, kYbDraws[1]);
    ASSERT_EQ(game.user.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(game.user.items[i]->id, expected[i]->id);
    // Equal next draws prove that both sources were used equally often.
    EXPECT_EQ(random.real(), twin.real());
    EXPECT_EQ(game.user.gold, 0);
    EXPECT_EQ(game.user.use_gold_sum, 625);
    // Three coin draws and one premium draw, whose ten prizes count once.
    EXPECT_EQ(game.user.buy_cnt, 4);
    EXPECT_EQ(game.user.daily_task.size(), 3U);
    EXPECT_FALSE(game.dict_items.empty());
}

TEST(VipRules, ProgressIsMeasuredFromTheLevelReachedToTheNext) {
    struct Case {
        double total;
        int level;
        double missing, percent;
    };
    // At 500 the next level is 166 away, at 666. The level's span runs from about 399, so 101 of
    // 267 is 37.8 percent. At the top nothing is missing, and the percentage is 0 instead of 100.
    for (const Case& each : {Case{0, 0, 12, 0}, {12, 1, 168, 0}, {500, 3, 166, 37.8}, {16999, 11, 0, 0}}) {
        const VipProgress progress = vipProgress(each.total);
        EXPECT_EQ(progress.level, each.level);
        EXPECT_EQ(progress.missing, each.missing);
        EXPECT_NEAR(progress.percent, each.percent, 0.1);
    }
}

}  // namespace
}  // namespace tovrane
