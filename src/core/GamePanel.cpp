/*
 * Turns each balance label into a redraw function that is both stored in the panel and subscribed
 * to the gold event. Balances are read only when a redraw runs, so labels can be registered before
 * the game state is known.
 */
#include "core/GamePanel.h"

#include "base/Failure.h"
#include "core/Globals.h"
#include "core/widgets/Counter.h"
#include "model/player/GameData.h"
#include "platform/scene/Label.h"

namespace tovrane {

void GamePanel::init(GameData& game) {
    // This comes first because the coin counters and `onInit` may call `game()`, which fails while
    // the pointer is null.
    game_ = &game;
    refreshCounters();
    onInit();
}

GameData& GamePanel::game() const {
    require(game_ != nullptr, "a panel was used before its init");
    return *game_;
}

void GamePanel::showCoinsIn(std::string_view label) {
    showBalanceIn(label, [this] { return game().user.gold; });
}

void GamePanel::showYbIn(std::string_view label) {
    showBalanceIn(label, [] { return mSerData->data.yb; });
}

void GamePanel::showBalanceIn(std::string_view label, std::function<double()> balance) {
    counters_.emplace_back(
        [counter = Counter(find<Label>(label)), balance = std::move(balance)] { counter.show(balance()); });
    listen(GameEvent::EVENT_REFRESH_GOLD, counters_.back());
}

void GamePanel::refreshCounters() {
    for (const auto& redraw : counters_) redraw();
}

}  // namespace tovrane
