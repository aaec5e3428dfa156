/*
 * Plays actions of a duel with the random draws laid down in advance. A test sets meters, statuses
 * and item attributes through the fixture's references, then act() hands the draws to the duel and
 * turns the returned steps into one line of text. No draw may be left over, so the number of rolls
 * is tested along with their outcome.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "model/fighters/Duel.h"
#include "support/ScriptedRandom.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

// Draws that fail a roll, and that leave the damage as it is.
constexpr double kNo = 0.99, kEven = 0.5;

std::string nameOf(Side side) {
    return side == Side::Chara ? "hero" : "enemy";
}

// std::visit needs an overload for each kind of event, so a new kind fails to compile until it is
// told here.
struct Narrator {
    std::string operator()(DuelStep::Lunge) const { return nameOf(attacker) + ":"; }
    std::string operator()(DuelStep::Dodge) const { return "dodged"; }
    std::string operator()(DuelStep::Block) const { return "blocked"; }
    std::string operator()(DuelStep::Hit s) const {
        return fmt::format("{}({})", s.critical ? "crit" : "hit", s.damage);
    }
    std::string operator()(DuelStep::Affliction s) const { return fmt::format("status({})", int(s.status)); }
    std::string operator()(DuelStep::Break s) const { return fmt::format("break({},{})", int(s.kind), s.amount); }
    std::string operator()(DuelStep::Heal s) const { return fmt::format("heal({},{})", nameOf(s.healed), s.amount); }
    std::string operator()(DuelStep::Reflection s) const { return fmt::format("reflected({})", s.amount); }
    std::string operator()(DuelStep::PoisonTick s) const { return fmt::format("poison({})", s.amount); }
    std::string operator()(DuelStep::Pause) const { return "."; }

    Side attacker;
};

/// Two fighters of 100 HP, 10 damage and equal speed, each with one item: the hero acts first.
class DuelTest : public testing::Test {
protected:
    std::string act(ScriptedRandom draws) {
        steps = duel.proc(draws);
        EXPECT_TRUE(draws.exhausted());
        std::string story;
        for (const DuelStep& step : steps)
            story += (story.empty() ? "" : " ") + std::visit(Narrator{step.attacker}, step.event);
        return story;
    }

    // Must stay ahead of the references below, which bind to parts of it, since members are
    // initialised in the order of their declaration. Tests overwrite the items in place, which
    // keeps the references valid.
    Duel duel{CharaBattler({stamped({})}), EnemyBattler::getEnemyPvP({stamped({})})};
    Battler& hero = duel.chara;
    Battler& enemy = *duel.enemy;
    EquipItem& heroItem = *hero.equips[0];
    EquipItem& enemyItem = *enemy.equips[0];
    DuelSteps steps;
};

TEST_F(DuelTest, TheFasterFighterActsMoreOftenAndTiesGoToTheHero) {
    // The strings agree with meters that gain the speed each turn, the fuller one acting and being
    // emptied. At 100 against 201 they read 100:201, 200:201 and 300:201, hence two enemy turns
    // and then the hero's.
    for (const auto& [speed, expected] :
         {std::pair{100, "HEHEHE"}, {200, "EHEHEH"}, {201, "EEHEEH"}, {300, "EEHEEH"}}) {
        enemyItem.speed = speed - 100;
        hero.speed_sum = enemy.speed_sum = 0;
        std::string turns;
        for (int turn = 0; turn < 6; ++turn) turns += duel.get_next_battler() == Side::Chara ? 'H' : 'E';
        EXPECT_EQ(turns, expected) << speed;
    }
}

TEST_F(DuelTest, EveryRollOfAHitIsDrawnEvenAtChanceZero) {
    // The draws are, in order, dodge, spread, critical, block, six statuses and counter. A draw of
    // 0 fails at chance 0, and a spread of 0.51, just above even, raises 10 damage to 11.
    EXPECT_EQ(act({0, 0.51, kNo, 0, 0, 0, 0, 0, 0, 0, 0}), "hero: hit(11) .");
    EXPECT_EQ(duel.perdamage, 11);
    EXPECT_EQ(hero.avoid_sum, 1);
}

TEST_F(DuelTest, AStunnedFighterOnlyLunges) {
    hero.stuned = hero.poisoned = true;
    EXPECT_EQ(act({}), "hero:");
    EXPECT_FALSE(hero.stuned);
    EXPECT_EQ(hero.avoid_sum, 0);
}

TEST_F(DuelTest, ADodgeEmptiesTheMeterAndCanBeCounteredOnce) {
    enemy.avoid_sum = 50;
    heroItem.counter = enemyItem.counter = 1;
    heroItem.armor = 30;
    // The first kNo still passes the counter's chance of 1. The counterattack then takes ten
    // draws, with no roll for a counter to it, and armour 30 against damage 10 still lets 1
    // through.
    EXPECT_EQ(act({0.49, kNo, /* the counter */ kNo, kEven, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}),
              "hero: dodged enemy: hit(1) . .");
    EXPECT_EQ(enemy.avoid_sum, 1);
    EXPECT_EQ(duel.perdamage, 0);
}

TEST_F(DuelTest, AFrightenedTargetCannotDodgeButStillBlocks) {
    enemy.avoid_sum = 1000;
    enemy.feared = true;
    enemyItem.shield = 100;
    enemyItem.spike = 5;
    EXPECT_EQ(act({0, kEven, kNo, 0.11, kNo}), "hero: blocked .");
    EXPECT_EQ(enemy.get_hp(), 100);
}

TEST_F(DuelTest, ALandedHitBringsItsEffectsInOrder) {
    heroItem = {.damage = 90,
                .poison = 0.6,
                .stun = 0.6,
                .paralyze = 0.6,
                .fear = 0.6,
                .armor_break = 4,
                .hp_drain = 7,
                .auto_heal = 2,
                .ignorearmor = true};
    enemyItem = {.shield = 9999, .dmglimit = 30, .spike = 3.9, .spikerate = 0.25, .resistdebuff = 0.1, .auto_heal = 9};
    hero.set_hp(50);
    // The critical hit of 300 is cut to 100 - 30 = 70. Resistance lowers the status chances from
    // 0.6 to 0.5, so 0.55 fails. Reflected are 3 of 3.9 and 17 of 70 * 0.25 = 17.5, and the
    // poisoned enemy heals 0. The hero ends at 50 + 7 - 3 - 17 + 2 = 39.
    EXPECT_EQ(act({kNo, kEven, 0, /* statuses */ 0.4, 0.55, 0.4, 0, 0, 0.4, /* counter */ kNo}),
              "hero: crit(70) status(0) status(2) status(5) break(1,4) heal(hero,7) reflected(3) reflected(17) "
              "heal(hero,2) heal(enemy,0) .");
    EXPECT_EQ(enemy.speed_sum, 0);
    EXPECT_EQ(enemy.breaked_armor, 4);
    EXPECT_DOUBLE_EQ(steps[1].hpPercent(Side::Enemy), 30);
    EXPECT_DOUBLE_EQ(steps[1].hpPercent(Side::Chara), 50);
    EXPECT_DOUBLE_EQ(steps.back().hpPercent(Side::Chara), 39);
}

TEST_F(DuelTest, OnlyAnOverkillOnAWeakenedMonsterCanCapture) {
    heroItem.capture = 0.5;
    enemy.set_hp(10);
    // Damage equal to the HP left kills without a capture roll.
    act({kNo, kEven, kNo, kNo, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(duel.get_win());
    EXPECT_FALSE(enemy.captured);

    enemy.set_hp(9);
    // Emptied so that the hero, whose own meter his first action used up, wins the tie and acts
    // again.
    enemy.speed_sum = 0;
    act({kNo, kEven, kNo, kNo, /* capture */ 0.49, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(enemy.captured);
}

TEST_F(DuelTest, TheDeadStillReflectAndADrawIsALoss) {
    heroItem = {.damage = 990, .poison = 1, .dmg_break = 1};
    enemyItem = {.spike = 100, .spikerate = 1, .counter = 1, .auto_heal = 5};
    EXPECT_EQ(act({kNo, kEven, kNo, kNo, 0, 0, 0, 0, 0, 0}), "hero: hit(1000) reflected(100) .");
    EXPECT_TRUE(duel.get_finished());
    EXPECT_FALSE(duel.get_win());
}

TEST_F(DuelTest, PoisonTakesATwentiethAfterEachOwnAction) {
    hero.poisoned = true;
    heroItem.hit = -100;
    enemy.avoid_sum = 0.1;
    EXPECT_EQ(act({kNo, kNo}), "hero: dodged poison(5) .");
    EXPECT_EQ(hero.get_hp(), 95);
}

}  // namespace
}  // namespace tovrane
