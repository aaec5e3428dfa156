#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/Trial.h"
#include "platform/scene/WeakNode.h"

namespace tovrane {

struct GameData;
class LoadingHUD;

/// What the player is short of.
enum class Shortage { Coins = 1, Yb = 2 };

/// Puts dialogs and the loading overlay on the running scene. Each dialog removes itself.
class UIManager {
public:
    Node& getDialogNode() const;
    /// Centres the dialog. Does nothing for one that already has a parent.
    void showDialog(const std::shared_ptr<Node>& dialog, int order = 1);

    /// Takes every touch until it is hidden or `delay` seconds have passed. Replaces the one that shows.
    void showLoadingHUD(double delay);
    void hideLoadingHUD();

    /// `func` runs on confirmation. An absent title or content keeps the layout's.
    void showCommonTip(std::function<void()> func, std::optional<std::string> title = {},
                       std::optional<std::string> content = {}, bool nocancle = false);

    /// Warns that nothing is worn, and lets the player start that run all the same.
    void showEnterBattleTip(GameData& game, Area extra, Difficulty mode);

    /// Offers the shop when coins are short. Premium currency is not for sale, so its shortage shows nothing.
    void showChargeTipDialog(Shortage tp = Shortage::Coins);

    void showSellMoreDialog(GameData& game);
    /// `action` runs on confirmation.
    void showBatchSellTip(std::function<void()> action);
    void showUpEquipDialog(GameData& game);

private:
    WeakNode<LoadingHUD> loadingHUD_;
};

}  // namespace tovrane
