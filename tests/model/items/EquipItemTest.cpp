/*
 * Checks what can be done to an item, from its digest, prices and text to merging, forging,
 * blessing and sealing. These operations change the item in place, so the tests compare the whole
 * item afterwards with an expected one. Where the operation renews the digest, the expected item
 * passes through stamped() first. Random outcomes are scripted.
 */
#include <gtest/gtest.h>

#include "base/Signing.h"
#include "model/items/EquipItem.h"
#include "support/ScriptedRandom.h"
#include "support/TestItems.h"
#include "support/TestTables.h"

namespace tovrane {
namespace {

// Saves hold these digests: a change of the text would turn every player's items invalid.
TEST(ItemDigest, CoversAFixedText) {
    // The text lists the values in a fixed order, from mix_num, rank, seal, runic and pos on.
    // is_new is true here but does not appear, as the only true belongs to ignorearmor. Whole
    // numbers stand without decimals, 10 and not 10.0.
    const EquipItem item{.mix_num = 2,
                         .seal = "龙",
                         .pos = Slot::Shield,
                         .damage = 10,
                         .crit_rate = 0.05,
                         .ignorearmor = true,
                         .speed = -25,
                         .is_new = true,
                         .perfect = 1};
    EXPECT_EQ(item.getEquipSecret(),
              keyedDigest(R"([2,1,"龙","",1,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.05,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
                          R"(0,0,0,0,0,false,true,false,-25,0,0,0,0,false,false,false,false,false,false,0,)"
                          R"(false,false,1])"));
}

TEST(ItemDigest, BarsAnEditedItemUnlessItIsSealed) {
    EquipItem item{.damage = 10};
    // An item without a digest passes and gets one here; the refusal further down depends on it.
    EXPECT_TRUE(item.checkInvalid());
    item.name = "另一个名字";
    item.is_precious = true;
    EXPECT_TRUE(item.checkInvalid());

    item.damage = 9999;
    // A refused operation must touch neither item: this copy proves it for the edited one, damage
    // 0 for the honest one, and the empty script provides for no draw.
    const EquipItem edited = item;
    EquipItem honest;
    ScriptedRandom noDraws;
    EXPECT_FALSE(item.checkInvalid());
    EXPECT_FALSE(item.forge(2));
    EXPECT_FALSE(item.enchant(noDraws, 1));
    EXPECT_FALSE(item.mixture(honest));
    EXPECT_FALSE(honest.mixture(item));
    EXPECT_EQ(item, edited);
    EXPECT_EQ(honest.damage, 0);

    item.seal = "天";
    EXPECT_TRUE(item.checkInvalid());
    EXPECT_EQ(item.secret, item.getEquipSecret());
}

TEST(ItemRows, GiveSeparateStampedItems) {
    const ItemList clubs = EquipItem::fetchEquipById(testTables(), 3, 2);
    ASSERT_EQ(clubs.size(), 2u);
    // Items are changed in place, so two entries sharing one object would be forged together.
    EXPECT_NE(clubs[0], clubs[1]);
    EXPECT_EQ(*clubs[1], *stamped({.id = 3,
                                   .name = "木棍",
                                   .image = "1003",
                                   .desc = "树枝造成的棍子",
                                   .damage = 20,
                                   .twohand = true,
                                   .ignorearmor = true,
                                   .speed = -25}));
    EXPECT_THROW(EquipItem::fetchEquipById(testTables(), 5000), Failure);
}

TEST(ItemPrices, GrowWithTierAndUpgradesUpToTheCap) {
    struct Case {
        int rank, upgrades;
        double sell, mix, forge, enchant;
    };
    // The merging prices fit 25 * (rank * (upgrades + 1))^2, as in 25 * (3 * 4)^2 = 3600. At
    // 999999 upgrades that would be 2.5e13, and a cap five times that of forging and blessing
    // holds instead.
    for (const Case& c : {Case{1, 0, 2, 25, 5, 15}, Case{1, 1, 2, 100, 26, 28}, Case{3, 3, 62, 3600, 29751, 26764},
                          Case{1, 999999, 2000, 5 * 2147483647000.0, 2147483647000, 2147483647000}}) {
        const EquipItem item{.mix_num = c.upgrades, .rank = c.rank};
        EXPECT_EQ(item.get_sell_price(), c.sell);
        EXPECT_EQ(item.get_mix_price(), c.mix);
        EXPECT_EQ(item.get_forge_price(1), c.forge);
        EXPECT_EQ(item.get_enchant_price(1), c.enchant);
    }
}

TEST(ItemText, ShowsWhatTheItemHas) {
    const EquipItem sword{.name = "剑",
                          .desc = "一二三四五六七八九十",
                          .seal = "龙",
                          .damage = 7,
                          .resist2 = -5,
                          .resistdebuff = 0.3,
                          .crit_rate = 0.075,
                          .element = Element::Fire,
                          .dmg_break = 0.333,
                          .twohand = true,
                          .ignorearmor = true};
    // A line of the description holds nine characters, counted as characters and not as bytes.
    // 0.075 shows as 7.5%, 0.333 as 0.33, and a negative resistance keeps its sign.
    EXPECT_EQ(sword.get_explain(),
              "剑 [龙]\n\n武器\n双持\n等级 1\n\n伤害 7\n攻击无视盾牌\n火焰攻击属性\n暴击率 7.5%\n追加：武器破坏 0.33\n"
              "自然耐性 -5\n异常状态耐性 30\n\n一二三四五六七八九\n十\n出售价格 2\n合成费用 25\n");
    const EquipItem ore{.name = "矿", .pos = Slot::Material, .perfect = 1};
    EXPECT_EQ(ore.get_explain(), "矿\n材料\n\n\n\n出售价格 2\n合成费用 无法合成\n");
}

TEST(Merging, FoldsTheAddedItemIntoTheMainOne) {
    struct Case {
        const char* what;
        EquipItem main, added, result;
    };
    // In the first case damage is (10 + 21) * 0.75 = 23.25, stored as 23, while crit_rate keeps
    // its 0.1875, and mix_num is 2 + 3 + 1 = 6. The word adds its bonus after the reduction: 40 *
    // 0.75 + 100 = 130. A material multiplies by its forgerate instead, and its rank does not
    // carry over.
    const Case cases[] = {
        {"three quarters of the sums",
         {.mix_num = 2, .damage = 10, .hit = -2, .crit_rate = 0.25, .is_new = true},
         {.mix_num = 3,
          .rank = 4,
          .damage = 21,
          .element = Element::Holy,
          .twohand = true,
          .ignoreresist = true,
          .is_precious = true},
         {.mix_num = 6,
          .rank = 4,
          .damage = 23,
          .hit = -2,
          .crit_rate = 0.1875,
          .element = Element::Holy,
          .twohand = true,
          .ignoreresist = true,
          .is_precious = true}},
        {"only weapons are two-handed", {.pos = Slot::Shield}, {.twohand = true}, {.mix_num = 1, .pos = Slot::Shield}},
        {"two seals make a word",
         {.seal = "天", .runic = "巨人", .speed = 40},
         {.seal = "龙"},
         {.mix_num = 2, .runic = "飞翔", .avoid = 20, .exp_up = 0.5, .speed = 130}},
        {"but not the other way round",
         {.seal = "龙"},
         {.seal = "天", .runic = "巨人"},
         {.mix_num = 1, .runic = "巨人"}},
        {"a material rescales",
         {.damage = 10, .crit_rate = 0.5, .twohand = true},
         {.rank = 5, .pos = Slot::Material, .forgerate = 1.5},
         {.damage = 16, .crit_rate = 0.75}},
        {"a material absorbs nothing",
         {.pos = Slot::Material},
         {.mix_num = 1, .damage = 10, .forgerate = 2},
         {.mix_num = 2, .pos = Slot::Material}},
    };
    for (Case c : cases) {
        EXPECT_TRUE(c.main.mixture(c.added)) << c.what;
        EXPECT_EQ(c.main, *stamped(c.result)) << c.what;
    }
}

TEST(Forging, RoundsOnlyTheWholeAttributes) {
    // Whole values move away from zero: 5.5 becomes 6 and -5.5 becomes -6. damage_rate stays at 1,
    // crit_rate keeps its fraction, and the forged item is no longer two-handed.
    EquipItem item{.damage = 5, .damage_rate = 1, .hit = 6, .crit_rate = 0.1, .twohand = true, .speed = -5};
    ASSERT_TRUE(item.forge(1.1));
    EXPECT_EQ(item,
              *stamped({.mix_num = 1, .damage = 6, .damage_rate = 1, .hit = 7, .crit_rate = 0.1 * 1.1, .speed = -6}));
}

TEST(Blessing, AddsTheDrawnBonusTimesTheLevel) {
    struct Case {
        ScriptedRandom draws;
        ItemStat stat;
        double amount;
    };
    // The first draw picks the bonus, or a group in which further draws decide: after 10, 0.19
    // gives counter and 0.2 max_hp. The amount is tripled for level 3, so 35 adds 10 * 3 = 30
    // damage.
    for (Case c : {Case{{35}, &EquipItem::damage, 10}, Case{{34}, &EquipItem::crit_red, 0.05},
                   Case{{2, 4}, &EquipItem::armor, 7}, Case{{2, 5}, &EquipItem::spike, 5},
                   Case{{10, 0.19}, &EquipItem::counter, 0.05}, Case{{10, 0.2}, &EquipItem::max_hp, 10},
                   Case{{29, 0.09}, &EquipItem::dmglimit, 3}, Case{{23, 27}, &EquipItem::speed, 7},
                   Case{{23, 25, 24}, &EquipItem::gold_up, 0.1}}) {
        EquipItem item, expected{.mix_num = 1};
        expected.*c.stat = c.amount * 3;
        ASSERT_TRUE(item.enchant(c.draws, 3));
        EXPECT_EQ(item, *stamped(expected));
        EXPECT_TRUE(c.draws.exhausted());
    }
}

TEST(Sealing, HappensOnlyInTheDungeonAndHighInTheArena) {
    EquipItem item;
    // Only the Dungeon call and the last one roll: 0.01 misses, 0.009 hits, and 21 picks the seal.
    // Floor 40 of the Arena is still too low.
    ScriptedRandom draws{0.01, 0.009, 21};
    item.set_seal(draws, 99, Area::Tower);
    item.set_seal(draws, 99, Area::Chaos);
    item.set_seal(draws, 40, Area::Arena);
    item.set_seal(draws, 1, Area::Dungeon);
    EXPECT_EQ(item, EquipItem{});
    item.set_seal(draws, 41, Area::Arena);
    EXPECT_EQ(item, (EquipItem{.mix_num = 1, .seal = "水"}));
}

}  // namespace
}  // namespace tovrane
