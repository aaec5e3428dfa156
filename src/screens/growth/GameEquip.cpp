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

/// Between the floats and what bounds their room.
constexpr float kFloatGap = 8;

// The green and the cinnabar of the game's palette, in their lightest stops, to read on the dark strip.
constexpr Color kGained = Color::hex(0x68e888);
constexpr Color kLost = Color::hex(0xf0704a);

constexpr const char* tipFor(WearRefusal refusal) {
    switch (refusal) {
        case WearRefusal::ShieldWithTwoHander: return "装备双手武器时，无法装备盾牌。";
        case WearRefusal::TwoHanderWithShield: return "装备盾牌时，无法装备双手武器。";
        default: return "材料不能装备。";
    }
}

/// Floats what an item adds or takes away in `layer`, beneath the hero's stat card, standing on its origin. The more
/// lines an item has, the smaller they are set, down to legible type, so that the two tips of a swap share the `room`
/// above the layer between them.
void showStatsTip(const EquipItem& item, Color color, Node& layer, float room) {
    constexpr Size kPadding{14, 8};
    constexpr double kLegible = 19;
    constexpr double kLineHeight = 1.25;  // In type sizes, as labels set their lines.
    std::string lines = item.getProp();
    const auto count = static_cast<double>(std::max<std::ptrdiff_t>(std::ranges::count(lines, '\n'), 1));
    const double share = room / 2 - 2 * kPadding.height;
    const double size = std::clamp(std::floor(share / (count * kLineHeight)), kLegible, TipStyle{}.size);
    mGameWorld->getMsgManager().addNormalTips(
        std::move(lines), {.size = size, .color = color, .borderColor = color, .borderSize = 1, .padding = kPadding},
        &layer);
}

}  // namespace

GameEquip::GameEquip()
    : ItemPanel("ccs/EquipNode.csb", GameEvent::EVENT_FINISH_EQUIP),
      heroStats_(find("img_shuxing").add<StatSheet>("lbl_shuxing")),
      statFloats_(find("tip_shuxing").parent()->add()) {
    statFloats_.setName("node_floats");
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
        showStatsTip(*replaced, kLost, placeFloats(), floatRoom());
        grid().append(replaced);
    }
    showStatsTip(*item, kGained, placeFloats(), floatRoom());
    grid().remove(item);
    dropChoice(item);
    showWorn();
    showCarriedCount();
    playEffect("sword_attack2");
}

void GameEquip::takeOff(const ItemPtr& item) {
    takeOffItem(game().user, item);
    showStatsTip(*item, kLost, placeFloats(), floatRoom());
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

Node& GameEquip::placeFloats() {
    // Just above the page, so that the floats cover the hero rather than the items on any screen.
    statFloats_.setPosition(
        statFloats_.parent()->toLocal({screenCenter().x, find("img_page").worldBox().top() + kFloatGap}));
    return statFloats_;
}

float GameEquip::floatRoom() {
    return find("img_title_bar").worldBox().y - find("img_page").worldBox().top() - 2 * kFloatGap;
}

void GameEquip::showStatBubble() {
    constexpr float kSheetWidth = 320;
    constexpr float kMargin = 8;
    popup().hide();
    // Between the title bar and the footer's buttons: where one column would close its rows up too far, the sheet
    // takes two.
    const float top = find("img_title_bar").worldBox().y - kMargin;
    const float bottom = find("btn_sort").worldBox().top() + kMargin;
    heroStats_.fillCard(game().user.get_explain(mGameWorld->getTempData(), mGameWorld->getServer().xiulianLevel()),
                        kSheetWidth, {}, top - bottom);

    // It hangs from beside the button, and moves only as far as it must to keep to that room and to the screen.
    Node& bubble = find("img_shuxing");
    bubble.setPosition({});
    const Rect box = bubble.worldBox();
    const Vec2 shift{std::max(0.0F, kMargin - box.x) + std::min(0.0F, screenSize().width - kMargin - box.right()),
                     std::max(0.0F, bottom - box.y) + std::min(0.0F, top - box.top())};
    bubble.setPosition(bubble.parent()->toLocal(bubble.worldPosition() + shift));
    find("tip_shuxing").show();
}

}  // namespace tovrane
