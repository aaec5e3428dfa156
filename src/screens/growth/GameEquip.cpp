#include "screens/growth/GameEquip.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/MsgManager.h"
#include "core/Pictures.h"
#include "core/widgets/StatSheet.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Inventory.h"
#include "model/rules/Selling.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

constexpr Color kGained{0, 255, 0};
constexpr Color kLost{255, 0, 0};

constexpr const char* tipFor(WearRefusal refusal) {
    switch (refusal) {
        case WearRefusal::ShieldWithTwoHander: return "装备双手武器时，无法装备盾牌。";
        case WearRefusal::TwoHanderWithShield: return "装备盾牌时，无法装备双手武器。";
        default: return "材料不能装备。";
    }
}

/// The more lines an item has, the smaller they are set, so that the two tips of a swap fit on the screen together.
/// They float in `layer`, beneath the hero's stat card.
void showStatsTip(const EquipItem& item, Color color, Node& layer) {
    constexpr double kSumOfLineSizes = 290;
    constexpr double kSmallest = 18;
    std::string lines = item.getProp();
    const double size = std::clamp(std::floor(kSumOfLineSizes / static_cast<double>(std::ranges::count(lines, '\n'))),
                                   kSmallest, TipStyle{}.size);
    mGameWorld->getMsgManager().addNormalTips(
        std::move(lines), {.size = size, .color = color, .borderColor = color, .borderSize = 1}, &layer);
}

}  // namespace

GameEquip::GameEquip()
    : ItemPanel("ccs/EquipNode.csb", GameEvent::EVENT_FINISH_EQUIP),
      heroStats_(find("img_shuxing").add<StatSheet>("lbl_shuxing")),
      statFloats_(find("tip_shuxing").parent()->add()) {
    find("tip_shuxing").setZ(1);
    hidePopupOn("equip_bg");
    wireCarriedItemDialogs();
    onClick("btn_sort", [this] { onInit(); });
    listen(GameEvent::EVENT_REFRESH_ITEM_LIST, [this] { onInit(); });

    onClick("btn_juese", [this] { setState(State::Equip); });
    onOperation("btn_equip", [this](const ItemPtr& item) { equip(item); });
    onOperation("btn_sell", [this](const ItemPtr& item) { sell(item); });
    find("btn_shuxing").onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) showStatBubble();
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) find("tip_shuxing").hide();
    });

    onClick("btn_hecheng", [this] { setState(State::Hecheng); });
    onOperation("btn_zhuti", [this](const ItemPtr& item) { choose(&MergePair::main, item); });
    onOperation("btn_cailiao", [this](const ItemPtr& item) { choose(&MergePair::material, item); });
    onClick("node_hecheng/btn_hecheng", [this] { onClickMix(); });
}

void GameEquip::onInit() {
    UserData& user = game().user;
    popup().hide();
    forgetTouch();
    choices_ = {};
    user.item_sort();
    grid().show(user.items);
    showCarriedCount();
    showWorn();
    showChoices();
    if (const auto hero = heroPictures(user.charId)) setPicture("img_chara", hero->figure);
}

void GameEquip::onTouchGridCell(ItemNode& cell) {
    const bool wearing = state_ == State::Equip;
    if (!isSecondTouch(cell, wearing ? Group::Wear : Group::Merge)) return;
    wearing ? equip(cell.info()) : chooseFreeRole(cell.info());
}

void GameEquip::setState(State state) {
    state_ = state;
    const bool wearing = state == State::Equip;
    find("btn_hecheng").setVisible(wearing);
    find("node_equip").setVisible(wearing);
    find("btn_juese").setVisible(!wearing);
    find("node_hecheng").setVisible(!wearing);
    showChoices();
    popup().hide();
    forgetTouch();
}

void GameEquip::equip(const ItemPtr& item) {
    const auto result = wearItem(game().user, item);
    if (const auto* refusal = std::get_if<WearRefusal>(&result)) return showTip(tipFor(*refusal));

    if (const ItemPtr& replaced = std::get<ItemPtr>(result)) {
        showStatsTip(*replaced, kLost, statFloats_);
        grid().append(replaced);
    }
    showStatsTip(*item, kGained, statFloats_);
    grid().remove(item);
    dropChoice(item);
    showWorn();
    showCarriedCount();
    playEffect("sword_attack2");
}

void GameEquip::takeOff(const ItemPtr& item) {
    takeOffItem(game().user, item);
    showStatsTip(*item, kLost, statFloats_);
    grid().append(item);
    showWorn();
    showCarriedCount();
    playEffect("sword_attack2");
}

void GameEquip::sell(const ItemPtr& item) {
    forgetTouch();
    const auto coins = sellItem(game(), item);
    if (!coins) return showTip("锁定装备无法售卖，请先解锁");

    grid().remove(item);
    dropChoice(item);
    showCarriedCount();
    playEffect("katana1");
    fire(GameEvent::EVENT_REFRESH_GOLD);
    showTip("获得金币 " + numberText(*coins));
}

void GameEquip::showWorn() {
    for (int pos = 0; pos < static_cast<int>(Slot::Material); ++pos) {
        showInSlot(fmt::format("img_equip{}", pos + 1), game().user.equip_pos(static_cast<Slot>(pos)),
                   [this](ItemNode& cell) {
                       if (isSecondTouch(cell, Group::None)) takeOff(cell.info());
                   });
    }
}

void GameEquip::showStatBubble() {
    constexpr float kSheetWidth = 320;
    popup().hide();
    heroStats_.fillCard(game().user.get_explain(mGameWorld->getTempData(), mGameWorld->getServer().xiulianLevel()),
                        kSheetWidth, {}, screenSize().height);

    Node& bubble = find("img_shuxing");
    bubble.setY(0);
    bubble.setY(std::max(0.0F, -bubble.worldBox().y));
    find("tip_shuxing").show();
}

}  // namespace tovrane
