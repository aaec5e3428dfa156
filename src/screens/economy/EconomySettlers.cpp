/*
 * Ties each economy spend to the function that settles it, by name, so that settling needs no open
 * screen.
 */
#include "screens/economy/EconomySettlers.h"

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "screens/economy/AchieveItem.h"
#include "screens/economy/DailyTask.h"
#include "screens/economy/GameBank.h"
#include "screens/economy/GameInvite.h"
#include "screens/economy/GameLottery.h"
#include "screens/economy/LadderRequests.h"
#include "screens/economy/QQqunfl.h"
#include "screens/economy/Qirifl.h"
#include "screens/economy/ShopItem.h"
#include "screens/economy/Xinshoufl.h"

namespace tovrane {

void addEconomySettlers(WebService& web) {
    // The key must equal the action that the sender passes to `spend`: `GameBank`, for one, sends
    // "grap".
    web.settleWith("buyItem", settleBuyItem);
    // Keyed by purpose, because `GameLottery` sends this spend with the action "costyb" and sets
    // `purpose` to this constant.
    web.settleWith(std::string(kYbDrawPurpose), settleYbDraw);
    web.settleWith("grap", settleGrap);
    web.settleWith("getBankAward", settleGetBankAward);
    web.settleWith("upAchieve", settleUpAchieve);
    web.settleWith("updateDailyTask", settleUpdateDailyTask);
    web.settleWith("getQiriGift", settleQiriGift);
    web.settleWith("getXsGift", settleXsGift);
    web.settleWith("reqInvalCode1", settleInvitation);
    web.settleWith("getJoinQQfl", settleWelfare);
    web.settleWith("buyMyLadderInfo", settleLadderPurchase);
    web.settleWith("fightLadder", settleLadderFight);
}

}  // namespace tovrane
