/*
 * Checks how a fighter's figures follow from its level, items, statuses and permanent bonuses.
 * Each test builds a fighter, changes its fields or calls a setter, and reads the result through
 * the getters. Nothing is drawn at random.
 */
#include <gtest/gtest.h>

#include "model/fighters/CharaBattler.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

TEST(Battler, ScalesItsStatsByLevelRatesStatusesAndBreaks) {
    CharaBattler hero({stamped({.damage = 10, .dmglimit = 30, .counter = 1.5, .max_hp_rate = 0.5, .heal_rate = 1}),
                       stamped({.damage_rate = 1, .max_hp_rate = 0.5})});
    // The rates of the two items multiply: 100 * 1.5 * 1.5 = 225. The damage limit is that less
    // 30, and a counter chance of 1.5 stops at 1.
    EXPECT_EQ(hero.get_hp(), 225);
    EXPECT_EQ(hero.get_dmglimit(), 195);
    EXPECT_EQ(hero.get_counter(), 1);

    hero.lv = 11;
    hero.blinded = hero.paralysed = hero.slowed = hero.poisoned = true;
    hero.breaked_dmg = 5;
    EXPECT_EQ(hero.get_damage(), 75);
    EXPECT_EQ(hero.get_hit(), 40);
    EXPECT_EQ(hero.get_speed(), 20);
    EXPECT_EQ(hero.get_heal_rate(), 0);

    // Breaks larger than the stat stop at a floor, which is 1 for speed and 0 for damage.
    hero.breaked_speed = hero.breaked_dmg = 1000;
    hero.equips[0]->dmglimit = 1000;
    EXPECT_EQ(hero.get_speed(), 1);
    EXPECT_EQ(hero.get_damage(), 0);
    EXPECT_EQ(hero.get_dmglimit(), 112);
}

TEST(Battler, MeetsTheWeakestResistanceInsteadOfArmour) {
    // The mage's items carry Nature, met by 30, and Thunder, met by 20, so 20 counts. The -9
    // belongs to an element that none of them has.
    const CharaBattler target({stamped({.armor = 50, .resist1 = -9, .resist2 = 30, .resist3 = 20})});
    const CharaBattler mage(
        {stamped({}), stamped({.element = Element::Nature}), stamped({.element = Element::Thunder})});
    EXPECT_EQ(mage.get_element(), Element::Nature);
    EXPECT_EQ(mage.get_min_armor(target), 20);
    EXPECT_EQ(CharaBattler().get_min_armor(target), 50);
}

TEST(Battler, EndsEachStepOfItsSetUpAtFullHp) {
    CharaBattler hero;
    hero.initBase(testTables(), 2);
    EXPECT_EQ(hero.get_hp(), 125);

    const double cultivated = 125 + gamedata::data().lightattribute.at(3).max_hp;
    hero.setXiulianLv(testTables(), 3);
    EXPECT_EQ(hero.get_hp(), cultivated);

    const double secondStep = gamedata::data().acupointData.ofType(1)[1]->max_hp;
    // The middle value counts rows from 1, so 2 stands for index 1, whose bonus is expected alone;
    // the 0 adds nothing.
    hero.setXueWei(std::array{Acupoint{91, 2, 1}, Acupoint{92, 0, 2}});
    EXPECT_EQ(hero.xuewei, StatBonus{.max_hp = secondStep});
    EXPECT_EQ(hero.get_hp(), cultivated + secondStep);

    EXPECT_THROW(hero.setXueWei(std::array{Acupoint{91, 121, 1}}), Failure);
    EXPECT_THROW(hero.setXiulianLv(testTables(), 9999), Failure);
}

TEST(Battler, CarriesShrunkenExperienceIntoTheNextLevel) {
    struct Case {
        double gained;
        int level;
        double left, hp;
    };
    // What exceeds the 100 needed shrinks to a quarter: 250 leaves 150 / 4 = 37.5, and 500 leaves
    // 400 / 4 = 100, enough for level 3. Only a gained level refills the HP.
    for (const Case& c : {Case{99, 1, 99, 1}, Case{100, 2, 0, 110}, Case{250, 2, 37.5, 110}, Case{500, 3, 0, 120}}) {
        CharaBattler hero;
        hero.set_hp(1);
        hero.set_exp(c.gained);
        EXPECT_EQ(std::tuple(hero.lv, hero.lvup, hero.get_exp(), hero.get_hp()),
                  std::tuple(c.level, c.level - 1, c.left, c.hp));
    }
}

TEST(Battler, ListsWhatIsNotNeutralOnItsSheet) {
    EXPECT_EQ(CharaBattler().get_explain(),
              "伤害 10\n命中 100\n速度 100\n暴击率 1%\n闪避 1\n最大HP 100\n"
              "HP回复率 100%\n经验值获取率 100%\n金币获取率 100%\n物品获取率 100%\n");
    CharaBattler hero({stamped({.resist5 = 4, .resistdebuff = 0.2, .crit_dmg_rate = 0.5, .element = Element::Holy})});
    hero.poisoned = true;
    EXPECT_EQ(hero.get_explain(),
              "伤害 10\n神圣属性攻击\n命中 100\n速度 100\n暴击率 1%\n暴击伤害 350%\n闪避 1\n最大HP 100\n"
              "经验值获取率 100%\n金币获取率 100%\n物品获取率 100%\n灵气・耐性 4\n异常状态耐性 20\n");
}

}  // namespace
}  // namespace tovrane
