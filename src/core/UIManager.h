#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/Trial.h"

namespace tovrane {

struct GameData;
class Node;

/// One exchange's claim on the loading overlay. It lasts until it is released or its time is up, and is not
/// released when it is destroyed: an exchange that failed leaves the overlay to its time-out.
class [[nodiscard]] LoadingHold {
public:
    struct Holders;

    LoadingHold() = default;
    LoadingHold(std::weak_ptr<Holders> holders, unsigned id) : holders_(std::move(holders)), id_(id) {}

    void release();

private:
    std::weak_ptr<Holders> holders_;
    unsigned id_ = 0;
};

/// What the player is short of.
enum class Shortage { Coins = 1, Yb = 2 };

/// Puts dialogs and the loading overlay on the running scene. Each dialog removes itself.
class UIManager {
public:
    Node& getDialogNode() const;
    /// Centres the dialog. Does nothing for one that already has a parent.
    void showDialog(const std::shared_ptr<Node>& dialog, int order = 1);

    UIManager();
    ~UIManager();

    /// The overlay takes every touch while any hold on it is kept: until each is released, or is `delay` seconds old.
    LoadingHold holdLoadingHUD(double delay);
    /// Removes the overlay at once, and lets go of every hold.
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
    std::shared_ptr<LoadingHold::Holders> holders_;
};

}  // namespace tovrane
