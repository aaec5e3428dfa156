/*
 * Holds what the gift calendars share: the close button, and a claim that redraws through the
 * subclass's `onRefresh` once the service accepts it.
 */
#include "screens/economy/GiftCalendar.h"

#include <utility>

#include "core/Globals.h"
#include "core/web/WebService.h"

namespace tovrane {

GiftCalendar::GiftCalendar(std::string_view layoutPath) : GamePanel(layoutPath) {
    closeOn("btn_back");
}

// `whileAlive` ties the redraw to the panel, since the reply may come after it has closed.
void GiftCalendar::claim(std::string_view action, Params goods) {
    web().spend(game(), {.action = std::string(action), .params = {web().installation()}, .goods = std::move(goods)},
                [redraw = whileAlive([this] { onRefresh(); })](const Reply& reply, const std::any&) {
                    if (reply.ok()) redraw();
                });
}

}  // namespace tovrane
