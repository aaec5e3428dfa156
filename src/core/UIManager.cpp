#include "core/UIManager.h"

#include <utility>

#include "core/BaseScene.h"
#include "core/dialogs/ChargeTipDialog.h"
#include "core/dialogs/DlgBatchSell.h"
#include "core/dialogs/DlgBattleEnter.h"
#include "core/dialogs/DlgCommonTip.h"
#include "core/dialogs/DlgUpEquipCell.h"
#include "core/dialogs/LoadingHUD.h"

namespace tovrane {

Node& UIManager::getDialogNode() const {
    return BaseScene::running().dialogLayer();
}

void UIManager::showDialog(const std::shared_ptr<Node>& dialog, int order) {
    if (dialog && !dialog->parent()) getDialogNode().addChild(dialog, order).centerOnScreen();
}

void UIManager::showLoadingHUD(double delay) {
    hideLoadingHUD();
    const auto overlay = std::make_shared<LoadingHUD>();
    overlay->setDelay(delay);
    showDialog(overlay);
    overlay->show();
    loadingHUD_ = overlay->weakSelf<LoadingHUD>();
}

void UIManager::hideLoadingHUD() {
    if (const auto overlay = std::exchange(loadingHUD_, {}).lock()) overlay->removeLoadingHUD();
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
