/*
 * Plays runs through kills, floor changes, losses, retreats, revives and clears, and checks what
 * each books on the player. The fixture owns the game, the tables and the steered draws; a test
 * calls start first, then swaps in a monster of its own through kill or leaveFor. Every save is
 * recorded as a copy, so a test can tell what was saved from what the live player holds
 * afterwards. The reward, bonus and sweep rules are also called directly, without a run.
 */
#include <deque>

#include <gtest/gtest.h>

#include "base/RandomSource.h"
#include "model/player/GameData.h"
#include "model/rules/Run.h"
#include "model/rules/Sweep.h"
#include "support/ScriptedRandom.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

using Next = FloorTransition::Next;
using Music = FloorTransition::Music;

/// The reals that a test cares about come first; monsters and items are drawn from a seed.
class SteeredRandom final : public RandomSource {
public:
    double real() override {
        if (next.empty()) return seeded_.real();
        const double draw = next.front();
        next.pop_front();
        return draw;
    }
    // Integer draws leave the queue alone, so a test needs to list just the reals, in the order
    // the rules ask for them.
    int integer(int lowest, int highest) override { return seeded_.integer(lowest, highest); }

    std::deque<double> next;

private:
    SeededRandom seeded_{7};
};

// Health and damage stay at their defaults, which the floor test below relies on as 100 and 10.
EnemyPtr monster(int lv, int rank, bool boss = false) {
    auto made = std::make_shared<EnemyBattler>();
    made->name = "beast";
    made->lv = lv;
    made->rank = rank;
    made->boss = boss;
    return made;
}

class RunTest : public testing::Test {
protected:
    RunTest() {
        // Copies the player at each save; saves.back() therefore keeps the state as it was then,
        // whatever happens to user later.
        game.saver = [this] { saves.push_back(user); };
    }

    // Replaces any former run, so references into that run's battle die here. The floor is set
    // after construction and thus holds whatever floor the constructor chose.
    tovrane::Run& start(Area extra = Area::Tower, Difficulty mode = Difficulty::Normal, int floor = 1) {
        run.emplace(game, record, context, extra, mode);
        user.floor = floor;
        return *run;
    }

    // Books the victim as the monster just beaten. Of two queued reals, the second decides the
    // drop: 0.99 prevents it and 0 forces it.
    RunKill kill(EnemyPtr victim, std::deque<double> draws) {
        victim->set_hp(0);
        run->battle().enemy = std::move(victim);
        random.next = std::move(draws);
        return run->bookKill();
    }

    // Leaves the floor with the given monster as the one that comes next. The default draw is
    // high, so that no chance that needs a low draw comes true.
    FloorTransition leaveFor(EnemyPtr next, std::deque<double> draws = {0.99}) {
        run->battle().enemy = std::move(next);
        random.next = std::move(draws);
        return run->leaveFloor();
    }

    GameData game;
    // Refers to the player inside the game, so assigning an empty value resets the game's own
    // player between cases.
    UserData& user = game.user;
    SerData record;
    SteeredRandom random;
    Context context{random, testTables()};
    std::vector<UserData> saves;
    // Declared last and so destroyed first, before the game, record and context it was built with.
    std::optional<tovrane::Run> run;
};

TEST(KillRewardsTest, ALevelRefillsTheHeroAndRulesOutThePotion) {
    GameData game;
    // A boss hands a potion to a hurt hero, as the next test shows. Here the level gained refills
    // him first, which leaves nothing to heal, and the script holds no draws.
    Duel duel{CharaBattler(), monster(1, 1, true)};
    duel.chara.set_hp(10);
    ScriptedRandom noDraws;

    const KillRewards rewards = rewardKill(game, noDraws, duel, {.cap = 3000});

    EXPECT_TRUE(rewards.levelUp);
    EXPECT_FALSE(rewards.potion);
    EXPECT_FALSE(duel.chara.isHurt());
    EXPECT_EQ(duel.chara.lvup, 0);
}

TEST(KillRewardsTest, APotionNeedsLuckOrABossAndAHurtHero) {
    const struct {
        // Luck means a draw below 0.1, so 0.09 succeeds and 0.1 fails. A boss makes up for the
        // 0.9, but a hero at full health gets nothing even from a boss with a draw of 0.
        double draw, hp;
        bool boss, potion;
    } cases[] = {{0.09, 10, false, true}, {0.1, 10, false, false}, {0.9, 10, true, true}, {0, 1e9, true, false}};
    for (const auto& c : cases) {
        GameData game;
        Duel duel{CharaBattler({stamped({.hp_defeat = 5})}), monster(1, 1, c.boss)};
        // Level 11 keeps this weak monster from lifting the hero a level, which would refill him
        // and rule out the potion.
        duel.chara.lv = 11;
        duel.chara.set_hp(c.hp);
        ScriptedRandom random{c.draw};
        // A second draw is used just when a potion is given, for its drift: 0.75 becomes 25. The
        // check for an exhausted script would catch a draw too few.
        if (c.potion) random.append({0.75});

        const KillRewards rewards = rewardKill(game, random, duel, {.cap = 3000});

        EXPECT_TRUE(random.exhausted());
        ASSERT_EQ(rewards.potion.has_value(), c.potion);
        EXPECT_EQ(rewards.killHeal, c.hp == 10 ? std::optional(10.0) : std::nullopt);
        if (!c.potion) continue;
        EXPECT_EQ(rewards.potion->heal, 60);
        EXPECT_EQ(rewards.potion->drift, 25);
        // 10 points at the start, 10 healed by the kill and 60 by the potion.
        EXPECT_EQ(duel.chara.get_hp(), 80);
    }
}

TEST_F(RunTest, CoinsFollowTheHerosRateUpToTheCapOfTheTrial) {
    const struct {
        Area extra;
        Difficulty mode;
        double goldUp;
        int lv;
        double coins;
    } cases[] = {
        {Area::Tower, Difficulty::Normal, 0, 100, 80},         {Area::Tower, Difficulty::Normal, 0.1, 100, 146},
        {Area::Arena, Difficulty::Hard, 5, 100, 2808},         {Area::Tower, Difficulty::Normal, 0, 1000000, 3000},
        {Area::Chaos, Difficulty::Inferno, 0, 1000000, 24000},
    };
    for (const auto& c : cases) {
        user.equips = {stamped({.gold_up = c.goldUp})};
        const double before = user.gold;
        start(c.extra, c.mode);
        EXPECT_EQ(kill(monster(c.lv, 4), {0, 0.99}).rewards.coins, c.coins);
        EXPECT_EQ(user.gold - before, c.coins);
        // Holds across the cases because the player starts without coins and gains them here from
        // kills alone.
        EXPECT_EQ(user.drop_gold_sum, user.gold);
    }
}

TEST_F(RunTest, TheDropChanceAddsUpOnlyOnTheTowersFirstFloors) {
    const auto dropsAt = [&](double draw) { return kill(monster(1, 1), {0.25, draw}).drop != nullptr; };
    start();
    // The results fit a chance that starts at 0.1 and grows by 0.1 per miss: 0.25 fails against
    // 0.1 and 0.2 but passes against 0.3. The drop resets it, so 0.15 fails right after.
    EXPECT_FALSE(dropsAt(0.25));
    EXPECT_FALSE(dropsAt(0.25));
    const RunKill third = kill(monster(1, 1), {0.25, 0.25});
    ASSERT_EQ(user.items, ItemList{third.drop});
    // Despite its name, checkInvalid returns true for an item whose stamp fits its values.
    EXPECT_TRUE(third.drop->is_new && third.drop->checkInvalid());
    EXPECT_EQ(third.rewards.chestDrift, -25);
    EXPECT_FALSE(dropsAt(0.15));

    // From Tower floor 11, and in other areas from the start, the chance stays put: three misses
    // do not help 0.15, while 0.09 still drops.
    for (const auto& [extra, floor] : {std::pair{Area::Tower, 11}, {Area::Dungeon, 1}}) {
        start(extra, Difficulty::Normal, floor);
        for (int kills = 0; kills < 3; ++kills) EXPECT_FALSE(dropsAt(0.15));
        EXPECT_TRUE(dropsAt(0.09));
    }
}

TEST_F(RunTest, AMonsterIsCapturedOnlyAtNormalDifficultyAndWithACellFree) {
    const auto captures = [&](Difficulty mode) {
        start(Area::Tower, mode);
        const EnemyPtr victim = monster(30, 2);
        victim->captured = true;
        return kill(victim, {0, 0.99}).captured;
    };
    // The order matters: the Hard attempt must leave the cell free for the second, and the third
    // fails because that cell is then taken. The pet starts at level 1 although the victim had
    // level 30.
    EXPECT_FALSE(captures(Difficulty::Hard));
    EXPECT_TRUE(captures(Difficulty::Normal));
    EXPECT_FALSE(captures(Difficulty::Normal));
    ASSERT_EQ(game.pets.size(), 1u);
    EXPECT_EQ(game.pets[0]->name, "beast");
    EXPECT_EQ(game.pets[0]->battler->lv, 1);
}

TEST_F(RunTest, BossesChangeTheMusicAndOfferTheRetreatFromTheChosenFloor) {
    game.listen_floor = 30;
    // The retreat is offered on leaving a beaten boss's floor once it reaches listen_floor: 30
    // qualifies, 29 does not. Merely meeting a boss there changes the music but offers nothing.
    for (const auto& [floor, next] : {std::pair{29, Next::Floor}, {30, Next::RetreatOffer}}) {
        start(Area::Tower, Difficulty::Normal, floor);
        const FloorTransition before = leaveFor(monster(1, 1, true));
        EXPECT_EQ(before.music, Music::Boss);
        EXPECT_EQ(before.next, Next::Floor);
        kill(monster(1, 1, true), {0, 0.99});
        const FloorTransition after = leaveFor(monster(1, 1));
        EXPECT_EQ(after.music, Music::Battle);
        EXPECT_EQ(after.next, next);
    }
    EXPECT_EQ(user.defeat_boss, 2);
}

TEST_F(RunTest, BetweenFloorsTheHeroIsCuredAndTheMonsterStrengthened) {
    const struct {
        int floor;
        bool boss;
        std::deque<double> draws;
        double hp, damage;
        bool cured;
    } cases[] = {{10, false, {0, 0}, 100, 10, true},
                 {11, false, {0.05, 0.49}, 300, 10, false},
                 {99, false, {0.49, 0.5}, 100, 20, false},
                 {95, false, {0.475, 0}, 100, 10, true},
                 {99, true, {0, 0}, 100, 10, false}};
    for (const auto& c : cases) {
        start(Area::Tower, Difficulty::Normal, c.floor).battle().chara.poisoned = true;
        const EnemyPtr next = monster(1, 1, c.boss);
        leaveFor(next, c.draws);
        EXPECT_EQ(next->get_hp(), c.hp) << c.floor;
        EXPECT_EQ(next->get_damage(), c.damage) << c.floor;
        EXPECT_EQ(run->battle().chara.poisoned, !c.cured) << c.floor;
    }
}

TEST_F(RunTest, ALossTakesAllButImmortalItemsUnlessTheVipLevelProtectsThem) {
    // VIP level 7 keeps the one item with perfect set, level 8 keeps all three. The loss counter
    // and the result list three items either way.
    for (const auto& [vip, left] : {std::pair{7, 1u}, {8, 3u}}) {
        record.data.vipLevel = vip;
        user = {};
        user.equips = {stamped({.damage = 1}), stamped({.perfect = 1}), stamped({.armor = 1})};
        const RunResult loss = start(Area::Dungeon, Difficulty::Hard, 79).lose();

        EXPECT_EQ(saves.back().equips.size(), left);
        // A loss on floor 79 counts the 78 floors beaten, whereas avg_floor takes the 79.
        EXPECT_EQ(saves.back().max_floor5, 78);
        EXPECT_EQ(user.avg_floor, 79);
        EXPECT_EQ(user.lose_item_cnt, 3);
        EXPECT_EQ(loss.equips.size(), 3u);
        EXPECT_FALSE(loss.score);
    }
}

TEST_F(RunTest, ARetreatBooksTheAreasNormalRecordWhateverTheDifficultyAndSaves) {
    // A retreat books the floor it happens on, and always under Normal: 50 on Inferno raises
    // Normal to 50 and leaves Inferno at 0. A better record stands, as 70 does against 60.
    const struct {
        Area extra;
        Difficulty mode;
        int floor, normalBefore, normalAfter, playedAfter;
    } cases[] = {{Area::Tower, Difficulty::Inferno, 50, 0, 50, 0},
                 {Area::Dungeon, Difficulty::Hard, 60, 70, 70, 0},
                 {Area::Arena, Difficulty::Normal, 40, 30, 40, 40}};
    for (const auto& c : cases) {
        user = {};
        user.floorRecord(c.extra, Difficulty::Normal) = c.normalBefore;
        start(c.extra, c.mode, c.floor).retreat();
        EXPECT_EQ(saves.back().floorRecord(c.extra, Difficulty::Normal), c.normalAfter) << c.floor;
        EXPECT_EQ(saves.back().floorRecord(c.extra, c.mode), c.playedAfter) << c.floor;
        EXPECT_EQ(saves.back().challenge_num, 1) << c.floor;
    }
    start(Area::Tower, Difficulty::Hard, 80).battle().perdamage = 999;
    EXPECT_EQ(run->retreat().score, 4);
}

TEST_F(RunTest, AReviveAfterBothFellLeavesTheMonsterOnePointAndForgetsTheLoot) {
    start(Area::Arena);
    kill(monster(100, 4), {0, 0});
    run->battle().chara.set_hp(0);
    run->battle().enemy->set_hp(0);
    EXPECT_EQ(run->lose().drops.size(), 1u);

    // The single point keeps the monster alive, so the fight can go on. What the first loss
    // reported must not be reported again, hence the empty second result.
    run->revive();
    EXPECT_TRUE(run->fighting());
    EXPECT_FALSE(run->battle().chara.isHurt());
    EXPECT_EQ(run->battle().enemy->get_hp(), 1);
    const RunResult second = run->lose();
    EXPECT_TRUE(second.drops.empty());
    EXPECT_EQ(second.gold, 0);
    EXPECT_EQ(user.die_cnt, 2);
}

TEST_F(RunTest, AHundredKillsClearAnyAreaAndTheClearIsSaved) {
    for (const Area extra : {Area::Tower, Area::Dungeon, Area::Arena, Area::Chaos}) {
        Duel& duel = start(extra, Difficulty::Inferno).battle();
        // Ends at the transition that reports the clear; any other, a retreat offer included,
        // moves on to the next floor. No reals are queued, so all draws come from the seed.
        while (true) {
            duel.enemy->set_hp(0);
            run->bookKill();
            if (run->leaveFloor().next == Next::Clear) break;
            run->enterNextFloor();
        }
        const RunResult result = run->clear();
        EXPECT_EQ(saves.back().floorRecord(extra, Difficulty::Inferno), kTopFloor);
        EXPECT_EQ(result.rankType().has_value(), extra != Area::Tower);
    }
    EXPECT_EQ(user.defeat_monster, 400);
    // Four areas are cleared but the three counters add up to 3, so one clear goes uncounted here.
    EXPECT_EQ(user.normal_clear_cnt + user.extra_clear_cnt + user.castle_clear_cnt, 3);
    EXPECT_EQ(user.daily_task.size(), 4u);
}

TEST_F(RunTest, BonusesAreRoundedDownAndAPrivilegeNeedsCoins) {
    record.data.tequan = Privilege::MonthCard;
    record.data.vipLevel = 12;
    // Two kinds of nothing: the privilege bonus is absent without coins, while the VIP bonus is
    // present with the value 0.
    const CoinBonus nothing = payCoinBonus(game, record, 0);
    EXPECT_FALSE(nothing.forPrivilege);
    EXPECT_EQ(nothing.forVip, 0);

    record.data.vipLevel = 0;
    EXPECT_EQ(payCoinBonus(game, record, 4).forPrivilege, 0);
    record.data.tequan = Privilege::Both;
    EXPECT_FALSE(payCoinBonus(game, record, 1001).forVip);
    // The earlier calls paid nothing, so this is the bonus on 1001 coins alone; seven tenths would
    // be 700.7, rounded down.
    EXPECT_EQ(user.gold, 700);
}

TEST_F(RunTest, ASweepPaysEveryFloorKeepsWhatFitsAndBooksNoRun) {
    // The high drop bonus makes each of the 100 floors yield an item, more than the cells can
    // hold.
    user.equips = {stamped({.drop_up = 9})};
    const SweepResult result = sweep(game, record, context, Area::Dungeon);

    EXPECT_EQ(result.drops.size(), 100u);
    EXPECT_EQ(std::ssize(user.items), user.get_cnt_equipcell());
    EXPECT_EQ(result.keptItems(), user.items);
    EXPECT_GT(result.gold, 0);
    EXPECT_EQ(user.gold, result.gold);
    EXPECT_EQ(user.get_gold_sum + user.challenge_num + user.defeat_monster + user.get_item_cnt, 0);
}

}  // namespace
}  // namespace tovrane
