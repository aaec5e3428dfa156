/*
 * Plays the draw screen with coins and with the premium currency, checking prices, free cells,
 * tips and balances. Tests choose the balance and the free cells first, then open the screen and
 * draw. Premium draws go through a costyb request, which lets a test hold the reply or strip it
 * and compare the local balance with the service's.
 */
#include <nlohmann/json.hpp>

#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LotteryTest : public PlayTest {
protected:
    // Fills the bag until the wanted number of cells is free, so a test can stop one draw short of
    // full. A bag that is already fuller is left as it is.
    void openWith(int yb, int freeCells) {
        enterHubWithYb(yb);
        // Premium draws stay locked one floor below this, so it has to be set before the screen
        // opens.
        user().max_floor = kTopFloor;
        while (std::ssize(user().items) < user().get_cnt_equipcell() - freeCells) play->give(2);
        play->tap("btn_lottery");
    }

    int freeCells() { return user().get_cnt_equipcell() - static_cast<int>(user().items.size()); }
};

TEST_F(LotteryTest, ACoinDrawNeedsItsPriceAndAFreeCell) {
    openWith(1, 1);
    game().addGold(125);
    play->tap("btn_gold2");
    const EquipItem& won = *user().items.back();
    EXPECT_THAT(play->tips(),
                ElementsAre("消耗金币 -100 获得" + std::to_string(won.rank) + "级装备【" + won.name + "】"));
    EXPECT_EQ(audio.lastEffect, "music/sound/God_sword1.mp3");
    EXPECT_NE(user().getDailyTask(DailyTaskKind::MediumDraw), nullptr);
    EXPECT_FALSE(play->visible("btn_ok"));

    play->tap("btn_gold1");
    play->tap("btn_gold3");
    // The first draw took the last cell and left 125 - 100 = 25 coins. The third button fails on
    // both counts yet reports the coins, so the price is checked before the cell.
    EXPECT_THAT(play->tips(), ElementsAre("没有足够的装备格", "所持金不足。"));
    EXPECT_TRUE(play->visible("btn_exchange"));
    EXPECT_EQ(play->text("lbl_gold"), "25");
}

TEST_F(LotteryTest, PremiumDrawsAreLockedUntilTheTowerIsCleared) {
    enterHubWithYb(100);
    user().max_floor = kTopFloor - 1;
    play->tap("btn_lottery");
    EXPECT_TRUE(play->visible("sp_noopen"));
    play->tap("btn_yb1");
    EXPECT_THAT(network->sent("costyb"), IsEmpty());
}

TEST_F(LotteryTest, ADrawOfTenIsDiscountedSavedAndShown) {
    play->hub();
    staff.charge(account().id, 399);
    logInAgain();
    // At 65% of the full price ten draws cost 585 of these 649. The 64 left are one short of a
    // single draw at 65.
    openWith(585 + 64, 10);
    EXPECT_EQ(play->text("lbl_yb1"), "65(原价100)");
    EXPECT_EQ(play->text("lbl_yb2"), "585(原价900)");

    play->tap("btn_yb2");
    const std::vector<std::string> tips = play->tips();
    // One tip for the cost and one for each of the ten items.
    ASSERT_EQ(tips.size(), 11U);
    EXPECT_EQ(tips.front(), "花费元宝 -585");
    EXPECT_EQ(std::ssize(saved().user.items), user().get_cnt_equipcell());

    play->press("item_list/item[10]");
    EXPECT_THAT(play->text("popup/lbl_equip"), testing::HasSubstr(user().items.back()->name));
    play->release();
    play->tap("btn_ok");
    play->tap("btn_yb1");
    EXPECT_THAT(play->tips(), ElementsAre("元宝不足。"));
    EXPECT_EQ(play->text("lbl_myyb"), "64");
    EXPECT_EQ(ybOnTheService(), 64);
}

TEST_F(LotteryTest, AReplyTooLateForItsCopyRollsTheDrawThatWasPaidForOnce) {
    openWith(1000, 9);
    network->hold("costyb");
    // The single draw costs 100, so one payment leaves 900 and takes one of the nine free cells. A
    // second payment or a second roll would show in the figures below.
    play->tap("btn_yb1");
    play->wait(5);
    play->tap("btn_yb2");
    EXPECT_THAT(play->tips(), IsEmpty()) << "the overlay took the second draw";
    // The copy is abandoned at 6 seconds and asked for again under its id, which the service answers as the first.
    play->wait(2);
    play->tap("btn_back");
    network->release();

    EXPECT_EQ(freeCells(), 8);
    EXPECT_EQ(saved().user.buy_cnt, 1);
    EXPECT_EQ(account().yb, 900);
    EXPECT_EQ(ybOnTheService(), 900);
}

TEST_F(LotteryTest, AReplyWithoutItsCostDrawsNothing) {
    openWith(100, 1);
    // The reply still arrives but names no cost, so no item is rolled and the local balance stays
    // at 100.
    network->rewrite("costyb", [](Json& reply) { reply["data"].erase("cost"); });
    play->tap("btn_yb1");
    EXPECT_EQ(freeCells(), 1);
    EXPECT_EQ(account().yb, 100);
}

}  // namespace
}  // namespace tovrane
