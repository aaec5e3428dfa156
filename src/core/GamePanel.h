#pragma once

#include <memory>
#include <utility>

#include "core/LayoutNode.h"

namespace tovrane {

struct GameData;

/// A screen or dialog that works on the game state. Its constructor wires the controls; `onInit` fills them.
class GamePanel : public LayoutNode {
public:
    using LayoutNode::LayoutNode;

    /// May be called again to fill the panel afresh.
    void init(GameData& game);

protected:
    virtual void onInit() {}

    GameData& game() const;

    /// For the constructor: the label then follows the coins, at every `init` and every `EVENT_REFRESH_GOLD`.
    void showCoinsIn(std::string_view label);
    /// The same for the premium currency.
    void showYbIn(std::string_view label);
    /// Redraws the labels of both at once.
    void refreshCounters();

private:
    void showBalanceIn(std::string_view label, std::function<double()> balance);

    GameData* game_ = nullptr;
    std::vector<std::function<void()>> counters_;
};

/// Puts a new panel on top of `host`, in the middle of the screen, and gives it the game state.
template <class Panel, class... Args>
Panel& openPanel(Node& host, GameData& game, Args&&... args) {
    Panel& panel = host.add<Panel>(std::forward<Args>(args)...);
    panel.centerOnScreen();
    panel.init(game);
    return panel;
}

}  // namespace tovrane
