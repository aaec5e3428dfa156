/*
 * Runs a screen on which an item is chosen, priced and upgraded, and on which the facility's own
 * level can be bought. A choice passes from `selectOrDrop` through `setTarget`, which asks the
 * derived class for an offer, to `showOffer`, which draws it. `forgeTarget_` is the item that will
 * be paid for, while `offer_` is only what is on display. Paying clears the choice again.
 */
#include "screens/growth/Workshop.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "screens/growth/CoinTips.h"

namespace tovrane {

Workshop::Workshop(const Craft& craft) : ItemPanel(craft.layoutPath, craft.finishEvent), craft_(craft) {
    hidePopupOn("equip_bg");
    // Two buttons share this name: the tooltip's chooses or drops its item, the screen's own pays
    // for the choice.
    onOperation("btn_forge", [this](const ItemPtr& item) { selectOrDrop(item); });
    onClick("btn_forge", [this] { onClickUpgrade(); });
    onClick("btn_upforge", [this] { onClickBuyLevel(); });
}

void Workshop::onInit() {
    UserData& user = game().user;
    user.item_sort();
    // Worn equipment is listed ahead of the carried items.
    ItemList offered = user.equips;
    offered.insert(offered.end(), user.items.begin(), user.items.end());
    grid().show(offered);

    popup().hide();
    forgetTouch();
    setTarget(nullptr);
    showCarriedCount();
    setText("lbl_level", fmt::format("{}等级 {}", craft_.verb, levelOf(user, craft_.facility)));
    setText("lbl_upcost", utility::totalNum(nextLevelPrice(user, craft_.facility)));
}

void Workshop::onTouchGridCell(ItemNode& cell) {
    if (isSecondTouch(cell, Group::Forge)) selectOrDrop(cell.info());
}

void Workshop::onLockChanged() {
    // With no target there is no live choice to redraw, though a refused item's last offer may
    // still be on show.
    if (forgeTarget_) showOffer();
}

void Workshop::onTouchOfferCell(ItemNode& cell) {
    if (!isSecondTouch(cell, Group::None)) return;
    setTarget(nullptr);
    playEffect("sword_attack2");
}

void Workshop::selectOrDrop(const ItemPtr& item) {
    if (const auto unfit = unfitForUpgrade(*item)) {
        // The last offer stays on show, but can no longer be taken.
        forgeTarget_ = nullptr;
        return refuse(*unfit);
    }
    // Choosing the current target again drops it, which empties the slot and sets the price to 0.
    setTarget(item == forgeTarget_ ? nullptr : item);
    playEffect("katana1");
}

void Workshop::setTarget(const ItemPtr& item) {
    forgeTarget_ = item;
    offer_ = item ? offerFor(item) : Offer{};
    showOffer();
}

void Workshop::showOffer() {
    showInSlot(craft_.slot, offer_.shown, [this](ItemNode& cell) { onTouchOfferCell(cell); });
    setText("lbl_cost", numberText(offer_.price));
    // With nothing chosen this passes a single null.
    grid().mark({forgeTarget_});
}

void Workshop::refuse(UpgradeRefusal refusal) const {
    switch (refusal) {
        case UpgradeRefusal::Immortal: return showTip(fmt::format("不朽装备无法{}", craft_.verb));
        case UpgradeRefusal::Material: return showTip(fmt::format("材料无法{}", craft_.verb));
        case UpgradeRefusal::TooFewCoins: return showCoinShortage(fmt::format("{}费用不足。", craft_.verb));
    }
}

void Workshop::onClickUpgrade() {
    if (!forgeTarget_) return showTip(fmt::format("请选择要{}的物品。", craft_.verb));
    const auto result = upgrade(*forgeTarget_);
    // A refusal leaves target and offer as they are, so the player can try again, for instance
    // with more coins.
    if (const auto* refusal = std::get_if<UpgradeRefusal>(&result)) return refuse(*refusal);

    fire(GameEvent::EVENT_REFRESH_GOLD);
    playEffect("God_sword1");
    showTip(spentText(std::get<double>(result), discount()));
    // It may describe the item as it was.
    popup().hide();
    // Must come before `setTarget(nullptr)`, which clears the pointer that names the cell to
    // redraw.
    grid().refresh(forgeTarget_);
    setTarget(nullptr);
}

void Workshop::onClickBuyLevel() {
    const auto result = buyLevel(game(), craft_.facility);
    if (const auto* refusal = std::get_if<LevelRefusal>(&result)) {
        return *refusal == LevelRefusal::TooFewCoins ? showCoinShortage("升级费用不足。") : showTip("无法继续升级。");
    }
    fire(GameEvent::EVENT_REFRESH_GOLD);
    playEffect("God_sword1");
    // Reloads the whole screen, as both the level and the next price have changed; this also drops
    // the chosen item and its offer. The tip below then reads the new level from the user.
    onInit();
    showTip(fmt::format("{}升级到{}级,{}", craft_.verb, levelOf(game().user, craft_.facility),
                        spentText(std::get<double>(result))));
}

}  // namespace tovrane
