#include "screens/economy/GiftCalendar.h"

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"

namespace tovrane {

GiftCalendar::GiftCalendar(std::string_view layoutPath) : GamePanel(layoutPath) {
    closeOn("btn_back");
}

void GiftCalendar::claim(std::string_view action, Grantor grant) {
    web().get(action, {web().installation()},
              [&game = game(), grant, redraw = whileAlive([this] { onRefresh(); })](const Reply& reply) {
                  if (!reply.ok()) return;
                  grant(game, reply);
                  game.save();
                  redraw();
              });
}

}  // namespace tovrane
