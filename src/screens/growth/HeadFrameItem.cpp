/*
 * Shows one head frame with its bonus and price, and lets the player wear or buy it. A frame sold
 * for coins is settled at once in `buyItem`; another one goes out as a `buyHeadFrame` request and
 * is granted in `onRequestFinished` when the reply comes. That handler is a free function
 * registered through `settleSpends`, so it needs no row to be alive and finds the frame by the
 * reply's `pid`. Both ways of paying end in `finishPurchase`.
 */
#include "screens/growth/HeadFrameItem.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/Pictures.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/rules/HeadFrames.h"
#include "platform/widgets/Button.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

// Saves first, so that whoever handles the events finds the purchase already passed to `save`.
void finishPurchase(GameData& game) {
    game.save();
    fire(GameEvent::EVENT_REFRESH_GOLD);
    fire(GameEvent::EVENT_REFRESH_MAXHP);
}

/// The frame is the one that the reply names, which the list shows anew on `EVENT_REFRESH_MAXHP`.
std::any onRequestFinished(GameData& game, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) return {};
    const HeadFrameRow* frame = gamedata::data().headframe.find(reply.data().integer("pid"));
    // An unknown `pid` or a declined grant ends here, before any tip, save or event.
    if (!frame || !receivePremiumFrame(game.user, mSerData->data, *frame)) return {};

    showTip(fmt::format("消耗元宝 -{}", frame->cost));
    showTip("获得头像框 " + frame->name);
    finishPurchase(game);
    return {};
}

}  // namespace

HeadFrameItem::HeadFrameItem(const HeadFrameRow& info) : GamePanel("ccs/HeadFrameItemNode.csb"), info_(info) {
    onClick("btn_use", [this] { useFrame(); });
    onClick("btn_buy", [this] { buyItem(); });
}

void HeadFrameItem::onInit() {
    if (const auto hero = heroPictures(game().user.charId)) setPicture("img_face", hero->head);
    setPicture("img_frame", headFramePicture(info_));
    setText("lbl_name", info_.name);
    setText("lbl_des", fmt::format("最大HP：{}", info_.maxhp));
    showPrice();

    const Ownership state = frameState(game().user, info_.id);
    // The state has one value at a time, so at most one of these three is visible.
    find("btn_buy").setVisible(state == Ownership::Locked);
    find("btn_use").setVisible(state == Ownership::Owned);
    find("sp_state").setVisible(state == Ownership::InUse);
    if (state == Ownership::InUse) setPicture("item", "ui/row_highlight.png");
}

void HeadFrameItem::showPrice() {
    constexpr double kTenThousand = 10'000;
    constexpr std::string_view kCoinButtonDown = "ccs/res/head/tongbi-mai-anxia.png";

    // Coin prices are shown in units of ten thousand: a cost of 50000 is divided to 5 and followed
    // by 万. The divisor is a double, so 25000 gives 2.5 and loses no fraction. Other prices are
    // shown in full, with the layout's own button pictures.
    if (info_.mtype != MoneyType::Coins) return setText("lbl_yb", std::to_string(info_.cost));
    setText("lbl_yb", numberText(info_.cost / kTenThousand) + "万");
    auto& button = find<Button>("btn_buy");
    button.setPicture("ccs/res/head/tongbi-mai.png");
    button.setPressedPicture(kCoinButtonDown);
    button.setDimmedPicture(kCoinButtonDown);
}

void HeadFrameItem::useFrame() {
    if (useHeadFrame(game().user, info_.id)) fire(GameEvent::EVENT_REFRESH_MAXHP);
}

void HeadFrameItem::buyItem() {
    // The coin purchase is tried for every frame; its `NotForCoins` answer is what sends the
    // others to the service.
    switch (buyFrameWithCoins(game(), info_)) {
        case FramePurchase::NotForCoins: return requestBuyItem();
        case FramePurchase::AlreadyOwned: return;
        case FramePurchase::TooFewCoins: return mUIManager->showChargeTipDialog(Shortage::Coins);
        case FramePurchase::Done:
            showTip(fmt::format("消耗铜币 -{}", info_.cost));
            showTip("获得头像框 +" + info_.name);
            return finishPurchase(game());
    }
}

void HeadFrameItem::settleSpends(WebService& web) {
    web.settleWith("buyHeadFrame", onRequestFinished);
}

void HeadFrameItem::requestBuyItem() {
    // A balance equal to the cost is enough; below it no request is sent.
    if (mSerData->data.yb < info_.cost) return;
    web().spend(game(), {.action = "buyHeadFrame", .params = {{"pid", info_.id}, {"price", info_.cost}}});
}

}  // namespace tovrane
