/*
 * Lists the carried items and feeds the touched one to the pet once the player has confirmed. A
 * touch leads to offer, the confirmation to feed, and feed fills the list again for the next item.
 * The changed bonds are shown as a tip, and an event tells the pet screen to redraw them.
 */
#include "screens/growth/DlgDealPet.h"

#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "model/Rounding.h"
#include "model/player/GameData.h"
#include "model/rules/Pets.h"
#include "platform/widgets/ListView.h"
#include "screens/growth/BondCaptions.h"

namespace tovrane {
namespace {

// Rounds the bond, not the percentage, so the division can still leave a fraction.
std::string percentOf(double bond) {
    return numberText(nearest(bond) / kBondPerPercent) + "%";
}

std::string describe(const Feeding& feeding) {
    std::string text;
    for (const BondCaption& bond : kBondCaptions) {
        text += fmt::format("{}:{},当前{}\n", bond.caption, percentOf(feeding.changes.*bond.value),
                            percentOf(feeding.values.*bond.value));
    }
    return text;
}

}  // namespace

DlgDealPet::DlgDealPet(PetPtr pet)
    : GamePanel("ccs/DealNode.csb"),
      pet_(std::move(pet)),
      grid_(find<ListView>("list"), onTouchDown([this](ItemNode& cell) { offer(cell.info()); })) {
    closeOn("btn_back");
}

void DlgDealPet::onInit() {
    grid_.show(game().user.items);
    find("lbl_empty").setVisible(game().user.items.empty());
}

void DlgDealPet::offer(const ItemPtr& item) {
    // A precious item is passed over without a tip.
    if (item->is_precious) return;
    mUIManager->showCommonTip(whileAlive([this, item] { feed(item); }), "提示",
                              fmt::format("【{}】 要给予吗？", item->name));
}

void DlgDealPet::feed(const ItemPtr& item) {
    const auto feeding = feedPet(game(), context().random, *pet_, item);
    // With no feeding to report, the list stays as it is and no event is fired.
    if (!feeding) return;
    playEffect("God_sword1");
    showTip(describe(*feeding));
    onInit();
    fire(GameEvent::EVENT_REFRESH_DEAL);
}

}  // namespace tovrane
