/*
 * Drives GameData and UserData through their calls and compares the stored state with fixed
 * results. Coins, cells and shop items change through add and reduce calls that sign the new
 * value, so a value written directly afterwards is reset by the next call or check. The other
 * tests cover level prices, item order, daily tasks, play time and the item dictionary.
 */
#include <gtest/gtest.h>

#include "base/Signing.h"
#include "model/player/GameData.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

TEST(GuardedValues, AnEditedValueFallsBackAndLosesTheChange) {
    GameData game;
    game.user.gold = 5000;
    game.addGold(100);
    game.addBagCell(1);
    game.addPetCell(1);
    EXPECT_EQ(game.user.goldSecret, keyedDigest("5100"));

    // The digest still belongs to 5100, so the next addGold resets the coins to 0, drops its own
    // 100 and signs the 0.
    game.user.gold = 9999;
    game.user.level_petcell = 5;
    game.addGold(100);
    game.addBagCell(1);
    EXPECT_EQ(game.user.gold, 0);
    EXPECT_TRUE(game.user.checkGold());
    EXPECT_EQ(game.user.level_bagcell, 3);
    // The check itself puts the edited level back to 1, since no addPetCell follows the edit.
    EXPECT_FALSE(game.user.checkPetCell());
    EXPECT_EQ(game.user.level_petcell, 1);
}

TEST(GuardedValues, ConsumablesNeverGoBelowZero) {
    GameData game;
    game.addShopItem(kRevivePill, 2);
    game.addShopItem(91, 7);
    game.reduceShopItem(kRegretPill, 1);
    EXPECT_EQ(game.user.shopItemSecret, keyedDigest(R"([{"cnt":2,"id":2},{"cnt":7,"id":91}])"));
    // Taking 3 from a stock of 2 removes the entry, which leaves item 91 at index 0 for the edit
    // below.
    game.reduceShopItem(kRevivePill, 3);
    EXPECT_EQ(game.getShopItem(kRevivePill), nullptr);
    EXPECT_EQ(game.user.shopItemCount(91), 7);

    game.user.shop_items[0].cnt = 99;
    game.addShopItem(kRegretPill, 1);
    EXPECT_TRUE(game.user.shop_items.empty());
}

TEST(UserData, LevelPricesClimbToTheirCap) {
    struct Case {
        int level;
        double cells, warehouse;
    };
    for (const Case& c : {Case{1, 1e3, 1e3}, Case{2, 5e3, 1e3}, Case{3, 1e4, 5e3}, Case{12, 5e8, 5e6},
                          Case{15, 1e9, 5e7}, Case{999, 1e9, 1e9}}) {
        const UserData user{.level_equipcell = c.level, .level_warehouse = c.level};
        EXPECT_EQ(user.get_price_equipcell(), c.cells);
        EXPECT_EQ(user.get_price_warehouse(), c.warehouse);
    }
}

TEST(UserData, SortsItemsByItsKeysInTurn) {
    // Written in the expected order and fed in reversed. The rank 6 shield comes last because the
    // slot decides before the rank.
    const ItemList sorted{
        stamped({.pos = Slot::Material, .is_new = true}),
        stamped({.pos = Slot::Material, .is_precious = true}),
        stamped({.rank = 2}),
        stamped({.runic = "飞翔"}),
        stamped({.seal = "龙"}),
        stamped({.name = "z", .mix_num = 1}),
        stamped({.name = "z"}),
        stamped({.name = "剑"}),
        stamped({.rank = 6, .pos = Slot::Shield}),
    };
    UserData user;
    user.items.assign(sorted.rbegin(), sorted.rend());
    user.item_sort();
    EXPECT_EQ(user.items, sorted);
}

TEST(UserData, CountsEachDailyTaskOnItsOwn) {
    UserData user{.daily_task = {{}}};
    for (auto kind : {DailyTaskKind::Forge, DailyTaskKind::Sell, DailyTaskKind::Forge}) user.addDailyTask(kind);
    user.initDailyTask();
    EXPECT_EQ(user.daily_task.size(), 2u);
    EXPECT_EQ(user.getDailyTask(DailyTaskKind::Forge)->cnt, 2);
}

TEST(GameData, PlayTimeNeverRunsBackwards) {
    GameData game{.lasttime = 1000};
    game.count_time(4720);
    // The clock went back from 4720 to 2000: nothing is added, but counting restarts there, so the
    // total is 3720 + 0 + 5 = 3725 seconds.
    game.count_time(2000);
    game.count_time(2005);
    EXPECT_EQ(game.timetext(), "01时02分05秒");
    game.pasttime = 360000;
    EXPECT_EQ(game.timetext(), "100时00分00秒");
}

TEST(GameData, KeepsOneDictionaryEntryForEachName) {
    GameData game;
    const EquipItem later{.name = "剑", .image = "2", .damage = 5};
    game.add_dict_item({.name = "剑", .image = "1"});
    game.add_dict_item(later);
    ASSERT_EQ(game.dict_items.size(), 1u);
    EXPECT_EQ(game.dict_items[0].image, "2");
    EXPECT_EQ(game.dict_items[0].desc, later.get_explain());
}

}  // namespace
}  // namespace tovrane
