/*
 * Runs the merging mode: items take the roles of main and material, the result and its price are
 * previewed, and the merge is paid in coins. Each change to choices_ is followed by showChoices,
 * which redraws the slots, the price and the grid's marks. A merge uses up the material, keeps the
 * main item and empties the pair.
 */
#include "core/Globals.h"
#include "core/utility.h"
#include "screens/growth/CoinTips.h"
#include "screens/growth/GameEquip.h"

namespace tovrane {
namespace {

constexpr const char* kImmortalTip = "不朽装备无法合成";

}  // namespace

void GameEquip::chooseFreeRole(const ItemPtr& item) {
    if (item->isImmortal()) return showTip(kImmortalTip);
    // Equipment fills main first, then material, while an item of the material kind can only
    // become the material. If its role is taken, nothing changes.
    if (!choices_.main && !item->isMaterial()) return choose(&MergePair::main, item);
    if (!choices_.material) choose(&MergePair::material, item);
}

void GameEquip::choose(Role role, const ItemPtr& item) {
    if (item->isImmortal()) return showTip(kImmortalTip);
    // Takes the item out of its earlier role first, so that it is never both main and material.
    dropChoice(item);
    choices_.*role = item;
    showChoices();
    playEffect("sword_attack2");
}

void GameEquip::dropChoice(const ItemPtr& item) {
    if (choices_.main == item) choices_.main = nullptr;
    if (choices_.material == item) choices_.material = nullptr;
    showChoices();
}

void GameEquip::onTouchChosenCell(ItemNode& cell) {
    if (!isSecondTouch(cell, Group::Merge)) return;
    dropChoice(cell.info());
    playEffect("sword_attack2");
}

void GameEquip::showChoices() {
    const auto onTouch = [this](ItemNode& cell) { onTouchChosenCell(cell); };
    showInSlot("slot_main", choices_.main, onTouch);
    showInSlot("slot_material", choices_.material, onTouch);
    showInSlot("slot_result", choices_.preview(),
               [this](ItemNode& cell) { popup().describe(cell.info(), cell.itemNode()); });
    setText("lbl_cost", utility::totalNum(choices_.price()));
    // Outside the merging mode the empty list clears the marks, though the pair itself is kept.
    grid().mark(state_ == State::Hecheng ? ItemList{choices_.main, choices_.material} : ItemList{});
}

void GameEquip::onClickMix() {
    if (!choices_.complete()) return showTip("请指定需要合成的物品。");
    const Discount discount = Discount::of(*mSerData);
    const auto result = mergeItems(game(), context(), choices_, discount);
    // Unfit items cannot be chosen, so only the coins can fall short.
    if (std::holds_alternative<UpgradeRefusal>(result)) return showCoinShortage("所持金不足。");

    const auto [paid, succeeded] = std::get<MergeOutcome>(result);
    showTip(spentText(paid, discount));
    succeeded ? playEffect("God_sword1") : showTip("合成失败");
    fire(GameEvent::EVENT_REFRESH_GOLD);

    // It may describe the material, which is gone, or the main item as it was.
    popup().hide();
    grid().refresh(choices_.main);
    grid().remove(choices_.material);
    // Emptied only now, as the grid calls above still need the pair.
    choices_ = {};
    showChoices();
    showCarriedCount();
}

}  // namespace tovrane
