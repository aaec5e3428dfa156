/*
 * Buys from the shop's two tabs and follows each purchase from the tap through the buyItem reply
 * to the tips, the save and the balance on the service. The fixture starts with an exact amount of
 * yb, chosen so that the tests end at zero or one short of a price. Replies are also refused,
 * altered, delayed and lost, to show that goods and payment go together and that a repeated
 * request counts once.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/Globals.h"
#include "core/utility.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public PlayTest {
protected:
    void openShopWith(int yb) {
        enterHubWithYb(yb);
        play->tap("btn_shop");
    }

    static std::string row(int number, std::string_view control) {
        return fmt::format("list/item[{}]/{}", number, control);
    }
};

TEST_F(ShopTest, OpensOnTheLimitedOffersAboveAnyPanelAndListsEachTabInOrder) {
    play->hub();
    play->tap("btn_setting");
    // The dialog lies above the settings panel, and its exchange button opens the shop over both.
    // Going back at the end must uncover the settings again.
    mUIManager->showChargeTipDialog();
    play->tap("btn_exchange");
    EXPECT_EQ(play->text(row(3, "lbl_name")), "铜币：1亿(限1次)");
    EXPECT_EQ(play->text(row(3, "lbl_discount")), "(1折)");
    EXPECT_EQ(play->text(row(3, "lbl_yb")), "10000");
    EXPECT_EQ(play->text(row(8, "lbl_name")), "蛮牛雕像(限3次)");

    play->tap("btn_tab2");
    std::vector<std::string> names;
    for (int number = 1; number <= 5; ++number) names.push_back(play->text(row(number, "lbl_name")));
    EXPECT_THAT(names, ElementsAre("复活丹", "后悔丹", "神兽之鞭", "蛮牛雕像", "星辰赤红宝石"));
    EXPECT_FALSE(play->visible("lbl_discount"));

    play->press("list/item[1]");
    EXPECT_EQ(play->text("item_tip/lbl_name"), "复活丹");
    play->release();
    play->press("list/item[3]");
    EXPECT_THAT(play->text("popup/lbl_equip"), testing::HasSubstr("神兽之鞭"));
    play->release();
    EXPECT_FALSE(play->visible("popup") || play->visible("item_tip"));

    play->tap("btn_back");
    EXPECT_TRUE(play->visible("sp_music"));
}

TEST_F(ShopTest, GoodsOfEveryKindArePaidForGrantedAndSaved) {
    // The exact sum of the four prices paid below, so any wrong charge shows as a balance other
    // than zero.
    openShopWith(300 + 90 + 500 + 10);
    while (std::ssize(user().items) < user().get_cnt_equipcell()) play->give(2);
    const double coins = user().gold;

    play->tap(row(1, "btn_buy"));
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -300", "获得金币 +1000000"));
    play->tap("btn_tab2");
    play->tap(row(1, "btn_buy"));
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -90", "获得 复活丹"));
    play->tap(row(3, "btn_buy"));
    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -500", "获得 【神兽之鞭】"));
    play->tap("btn_tab1");
    // The same row and button as the first purchase, but the bought-out offer has given way to
    // another: 10 yb for 10000 coins. With the earlier 1000000 that makes the 1010000 checked
    // below.
    play->tap(row(1, "btn_buy"));

    const UserData kept = saved().user;
    EXPECT_EQ(kept.gold, coins + 1010000);
    EXPECT_EQ(kept.shopItemCount(kRevivePill), 1);
    // The bag was filled to its last cell beforehand. A paid item is still added, one above
    // capacity, and not lost.
    EXPECT_EQ(std::ssize(kept.items), kept.get_cnt_equipcell() + 1);
    EXPECT_EQ(kept.items.back()->id, 98);
    EXPECT_EQ(play->text("lbl_gold"), utility::totalNum(kept.gold));
    EXPECT_EQ(play->text("lbl_myyb"), "0");
    EXPECT_EQ(ybOnTheService(), 0);
}

TEST_F(ShopTest, RefusesBeyondTheDailyLimitAndAsksNothingWhenOneIngotShort) {
    // Three purchases at 180 leave 299, one less than the 300 that the first row costs.
    openShopWith(3 * 180 + 299);
    for (int purchase = 0; purchase < 3; ++purchase) play->tap(row(4, "btn_buy"));
    play->tips();
    const auto carried = user().items.size();

    play->tap(row(4, "btn_buy"));
    play->tap(row(1, "btn_buy"));
    EXPECT_THAT(play->tips(), ElementsAre("此商品每日限购3次，你的次数已用完"));
    // Three purchases and the one refused for its limit reached the service. The one the player
    // could not afford was stopped before any request, and without a message.
    EXPECT_EQ(network->sent("buyItem").size(), 4U);
    EXPECT_EQ(user().items.size(), carried);
    EXPECT_EQ(play->text("lbl_myyb"), "299");
    EXPECT_EQ(ybOnTheService(), 299);
}

TEST_F(ShopTest, AReplyThatNamesNoGoodsChangesNothingAndALateOneIsStillGranted) {
    openShopWith(1000);
    play->tap("btn_tab2");
    // A null, a text, a fraction and a number with no goods behind it: none may grant or charge
    // anything.
    for (const Json& pid : {Json(), Json("pill"), Json(6.5), Json(99)}) {
        network->rewrite("buyItem", [&](Json& reply) { reply["data"]["pid"] = pid; });
        play->tap(row(1, "btn_buy"));
    }
    EXPECT_THAT(play->tips(), IsEmpty());
    EXPECT_EQ(account().yb, 1000);

    network->hold("buyItem");
    play->tap(row(1, "btn_buy"));
    play->wait(11);
    play->tap("btn_back");
    network->release();
    // Runs one frame so that the released reply is handled before the save is read.
    play->frame();
    EXPECT_EQ(saved().user.shopItemCount(kRevivePill), 1);
    EXPECT_EQ(account().yb, 910);
}

TEST_F(ShopTest, APurchaseWhoseReplyIsLostIsAskedAgainAndGrantedOnce) {
    openShopWith(1000);
    play->tap("btn_tab2");
    network->lose("buyItem");
    play->tap(row(1, "btn_buy"));
    // Nothing is granted before an answer is there, even though the service may already have taken
    // the payment.
    EXPECT_EQ(saved().user.shopItemCount(kRevivePill), 0);
    play->wait(2);

    EXPECT_THAT(play->tips(), ElementsAre("消耗元宝 -90", "获得 复活丹"));
    EXPECT_EQ(saved().user.shopItemCount(kRevivePill), 1);
    const auto sent = network->sent("buyItem");
    ASSERT_EQ(sent.size(), 2U);
    // The repeat uses the identical URL, so the service can tell it from a second purchase: the
    // balance drops by 90, not 180.
    EXPECT_EQ(sent[0].url, sent[1].url);
    EXPECT_EQ(account().yb, 910);
    EXPECT_EQ(ybOnTheService(), 910);
}

}  // namespace
}  // namespace tovrane
