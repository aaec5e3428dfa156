/*
 * Plays the hero screen and the head frame screen, both opened from the hub, and checks prices,
 * tips, the save and the pictures shown back at the hub. Coin purchases run straight through; the
 * frames bought for yb have their reply held, to show that they are delivered and charged once
 * whatever the player does meanwhile.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/Sprite.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HeroTest : PlayTest {
    // The cast to a reference throws if the control is not a Sprite, which fails the test.
    std::string picture(std::string_view path) { return dynamic_cast<Sprite&>(play->control(path)).pictureName(); }
};

TEST_F(HeroTest, UnlocksAHeroForCoinsAndPutsItInUse) {
    enterHubWithYb(1);
    play->set("user.gold", 20'000);
    play->tap("img_hero");
    // Nothing lies left of the first hero: the mark of the one in use is still shown, and two
    // steps right lead to heros[2].
    play->tap("btn_left");
    EXPECT_TRUE(play->visible("sp_state"));

    play->tap("btn_right");
    EXPECT_EQ(play->text("btn_jiesuo/lbl_price"), "铜币50000");
    play->tap("btn_jiesuo");
    // The refusal must leave the 20000 coins whole, as the next hero costs exactly that and brings
    // them to 0.
    EXPECT_THAT(play->tips(), ElementsAre("所持金不足。"));

    play->tap("btn_right");
    EXPECT_EQ(play->text("lbl_nengli"), "特殊能力：速度+10%");
    play->tap("btn_jiesuo");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 20000", "获得角色(青银)"));
    EXPECT_EQ(saved().user.gold, 0);
    EXPECT_EQ(saved().user.heros[2].state, Ownership::Owned);
    // Unlocking alone changes no hero in use; that takes btn_use.
    EXPECT_EQ(user().charId, 1);

    play->tap("btn_use");
    EXPECT_TRUE(play->visible("sp_state"));
    EXPECT_EQ(user().image, "image/default3.png");
    EXPECT_EQ(user().heros[0].state, Ownership::Owned);
    play->tap("btn_back");
    EXPECT_EQ(picture("img_head"), "image/head/tou3.png");
}

TEST_F(HeroTest, BuysAHeadFrameForCoinsAndWearsIt) {
    enterHubWithYb(1);
    play->set("user.gold", 10'000);
    play->tap("img_head");
    // 万 is ten thousand, so this price is 5,000,000.
    EXPECT_EQ(play->text("list/item[8]/lbl_yb"), "500万");
    play->tap("list/item[3]/btn_buy");
    play->tap("btn_back");  // Of the dialog that says coins are short.
    play->tap("list/item[2]/btn_buy");
    EXPECT_THAT(play->tips(), ElementsAre("消耗铜币 -10000", "获得头像框 +白银"));
    EXPECT_EQ(play->text("lbl_maxhp"), "最大HP：10");
    EXPECT_EQ(saved().user.headframe_list.size(), 2U);
    EXPECT_EQ(user().curheadframe, 1);

    play->tap("list/item[2]/btn_use");
    EXPECT_TRUE(play->visible("list/item[1]/btn_use"));
    EXPECT_FALSE(play->visible("list/item[2]/btn_use"));
    play->tap("btn_back");
    EXPECT_EQ(picture("img_headframe"), "image/head/1-1.png");
}

TEST_F(HeroTest, APremiumFrameArrivesEvenAfterItsScreenHasClosed) {
    enterHubWithYb(200);
    play->tap("img_head");
    // Nothing is sent for this frame. The next costs 188 of the 200 yb and leaves 12.
    play->tap("list/item[10]/btn_buy");
    EXPECT_THAT(network->sent("buyHeadFrame"), IsEmpty());

    network->hold("buyHeadFrame");
    play->tap("list/item[9]/btn_buy");
    // Long enough for the slow-network tip; the screen is closed before the answer comes.
    play->wait(11);
    play->tap("btn_back");
    network->release();
    EXPECT_THAT(play->tips(), ElementsAre("网络较慢，服务器确认后将自动完成", "消耗元宝 -188", "获得头像框 铜制龙骨"));
    EXPECT_EQ(saved().user.headframe_list.back().id, 9);

    play->tap("img_head");
    EXPECT_EQ(play->text("lbl_maxhp"), "最大HP：42");
    EXPECT_EQ(play->text("lbl_balance"), "12");
    EXPECT_EQ(ybOnTheService(), 12);
}

TEST_F(HeroTest, AFrameOrderedAgainWhileItsReplyIsLateIsBookedOnce) {
    enterHubWithYb(400);
    play->tap("img_head");
    network->hold("buyHeadFrame");
    play->tap("list/item[9]/btn_buy");
    // The overlay takes the second order; a reply later than 6 seconds would be asked for again.
    play->wait(5);
    play->tap("list/item[9]/btn_buy");
    network->release();
    EXPECT_EQ(play->text("lbl_maxhp"), "最大HP：42");
    // 400 - 188 = 212; a second booking would leave 24.
    EXPECT_EQ(play->text("lbl_balance"), "212");
    EXPECT_EQ(ybOnTheService(), 212);
}

}  // namespace
}  // namespace tovrane
