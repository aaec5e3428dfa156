/*
 * Shows how many pills the player has and spends them. Both kinds go through `takeOrOfferShop`,
 * which either takes one and redraws the counts, or asks the player to visit the shop and returns
 * false.
 */
#include "screens/battle/PillPanel.h"

#include <utility>

#include <fmt/core.h>

#include "core/Globals.h"
#include "model/player/GameData.h"
#include "model/rules/RunResult.h"

namespace tovrane {

PillPanel::PillPanel(std::string_view layoutPath) : GamePanel(layoutPath) {
    listen(GameEvent::EVENT_REFRESH_SHOPITEM, [this] { showPillCounts(); });
}

void PillPanel::showPillCounts() {
    setText("lbl_relive", std::to_string(game().user.shopItemCount(kRevivePill)));
    setText("lbl_regret", std::to_string(game().user.shopItemCount(kRegretPill)));
}

bool PillPanel::spendRevivePill(bool& hasRelive) {
    if (hasRelive) {
        showTip("一场战斗只能使用一次复活丹");
        return false;
    }
    // A failed take leaves the flag false, so the player can buy a pill and try again in the same
    // battle.
    hasRelive = takeOrOfferShop(kRevivePill, "复活丹");
    return hasRelive;
}

void PillPanel::spendRegretPill(std::function<void()> onConfirmed) {
    if (!takeOrOfferShop(kRegretPill, "后悔丹")) return;
    // The pill is already spent at this point, so the dialog is opened with `nocancle` set.
    mUIManager->showCommonTip(whileAlive(std::move(onConfirmed)), "提示", "使用后悔丹，\n成功挽救一次装备！", true);
}

bool PillPanel::takeOrOfferShop(int pill, std::string_view name) {
    if (takePill(game(), pill)) {
        showPillCounts();
        return true;
    }
    mUIManager->showCommonTip([] { fire(GameEvent::EVENT_SHOW_SHOP_DIALOG); }, "提示",
                              fmt::format("{}不足，确定前往\n商城购买吗？", name));
    return false;
}

}  // namespace tovrane
