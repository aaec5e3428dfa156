/*
 * Gathers the registrations of two screens into one call, which needs no instance of either.
 */
#include "screens/battle/BattleSettlers.h"

#include "screens/battle/BattleSelectMode.h"
#include "screens/battle/GameBattlePvP.h"

namespace tovrane {

void addBattleSettlers(WebService& web) {
    BattleSelectMode::settleSpends(web);
    GameBattlePvP::settleSpends(web);
}

}  // namespace tovrane
