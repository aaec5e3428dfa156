/*
 * Builds the shared dialogs and adds them to the dialog layer of whichever scene is running at the
 * time of the call. It also shares one loading overlay among several holds, each an entry in
 * `Holders` with its own time-out. A release and a time-out both end in `letGo`, and the overlay
 * goes when the last entry does.
 */
#include "core/UIManager.h"

#include <map>
#include <utility>

#include "core/BaseScene.h"
#include "core/Globals.h"
#include "core/dialogs/ChargeTipDialog.h"
#include "core/dialogs/DlgBatchSell.h"
#include "core/dialogs/DlgBattleEnter.h"
#include "core/dialogs/DlgCommonTip.h"
#include "core/dialogs/DlgUpEquipCell.h"
#include "core/dialogs/LoadingHUD.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/WeakNode.h"

namespace tovrane {

Node& UIManager::getDialogNode() const {
    return BaseScene::running().dialogLayer();
}

void UIManager::showDialog(const std::shared_ptr<Node>& dialog, int order) {
    if (dialog && !dialog->parent()) getDialogNode().addChild(dialog, order).centerOnScreen();
}

/// Each hold's time-out, by its number.
struct LoadingHold::Holders {
    // With holds 1 and 2 open, letting go of 1 leaves the overlay up for 2. An id that is already
    // gone erases nothing, so a late release does no harm to the holds still open.
    void letGo(unsigned id) {
        open.erase(id);
        if (open.empty()) hide();
    }
    void hide() {
        // The reference is emptied before the removal, so hiding twice removes the overlay once.
        if (const auto shown = std::exchange(overlay, {}).lock()) shown->removeLoadingHUD();
    }

    std::map<unsigned, Timer> open;
    unsigned lastId = 0;
    WeakNode<LoadingHUD> overlay;
};

// Giving up the reference makes a second release do nothing. As it is weak, a hold may also
// outlive the manager.
void LoadingHold::release() {
    if (const auto holders = std::exchange(holders_, {}).lock()) holders->letGo(id_);
}

UIManager::UIManager() : holders_(std::make_shared<LoadingHold::Holders>()) {}

UIManager::~UIManager() = default;

// Ids keep counting up even after `hideLoadingHUD`, so an old hold released late cannot end a
// newer one. If the overlay has been destroyed in the meantime, the next hold puts a new one on
// the running scene.
LoadingHold UIManager::holdLoadingHUD(double delay) {
    // One overlay serves every hold: a newer one neither replaces it nor shortens the others' time.
    if (!holders_->overlay.lock()) {
        const auto overlay = std::make_shared<LoadingHUD>();
        showDialog(overlay);
        overlay->show();
        holders_->overlay = overlay->weakSelf<LoadingHUD>();
    }
    const unsigned id = ++holders_->lastId;
    // The callback holds `Holders` weakly because `Holders` owns the timer; a strong reference
    // would tie the two in a cycle.
    holders_->open.emplace(id, mSchedule->after(delay, [holders = std::weak_ptr(holders_), id] {
        if (const auto kept = holders.lock()) kept->letGo(id);
    }));
    return {holders_, id};
}

void UIManager::hideLoadingHUD() {
    holders_->open.clear();
    holders_->hide();
}

void UIManager::showCommonTip(std::function<void()> func, std::optional<std::string> title,
                              std::optional<std::string> content, bool nocancle) {
    const auto dialog = std::make_shared<DlgCommonTip>(std::move(func));
    if (title) dialog->setTitle(std::move(*title));
    if (content) dialog->setContent(std::move(*content));
    if (nocancle) dialog->hideClose();
    showDialog(dialog);
}

void UIManager::showSellMoreDialog(GameData& game) {
    const auto dialog = std::make_shared<DlgBatchSell>();
    dialog->init(game);
    showDialog(dialog);
}

void UIManager::showBatchSellTip(std::function<void()> action) {
    showDialog(std::make_shared<DlgBatchSellTip>(std::move(action)));
}

void UIManager::showUpEquipDialog(GameData& game) {
    const auto dialog = std::make_shared<DlgUpEquipCell>();
    dialog->init(game);
    showDialog(dialog);
}

void UIManager::showEnterBattleTip(GameData& game, Area extra, Difficulty mode) {
    showDialog(std::make_shared<DlgBattleEnter>(game, extra, mode));
}

void UIManager::showChargeTipDialog(Shortage tp) {
    if (tp == Shortage::Coins) showDialog(std::make_shared<ChargeTipDialog>());
}

}  // namespace tovrane
