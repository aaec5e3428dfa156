/*
 * Ties the name of each action for logged-in players to its handler and to the way it must be run.
 * The table is constant and findAction searches it in order, so adding an action means adding a
 * row.
 */
#include "server/actions/Actions.h"

#include <algorithm>

#include "server/actions/Acupoints.h"
#include "server/actions/Bank.h"
#include "server/actions/Boards.h"
#include "server/actions/Cultivation.h"
#include "server/actions/Daily.h"
#include "server/actions/Gifts.h"
#include "server/actions/Ladder.h"
#include "server/actions/Login.h"
#include "server/actions/Purchases.h"

namespace tovrane::server {
namespace {

// The handler's signature picks the side of the variant: one taking Call& is a Change, one taking
// const Query& a Read. Values after the handler are positional, so the order of Action's fields
// matters: in "false, true" the first is isMostlyRead and the second takesUpload. Rows that stop
// early get the player's own id, GET and neither flag.
constexpr Action kActions[] = {
    {"cert", cert},
    {"getDailyTask", getDailyTask},
    {"updateDailyTask", updateDailyTask},

    {"getChargeGold", getChargeGold},
    {"getQiriGift", getQiriGift, Subject::OwnInstallation},
    {"getXsGift", getXsGift, Subject::OwnInstallation},
    {"getJoinQQfl", getJoinQQfl},
    {"reqInvalCode1", reqInvalCode1},
    {"upAchieve", upAchieve},

    {"costyb", costyb},
    {"buyItem", buyItem},
    {"buyHeadFrame", buyHeadFrame},
    {"getSweepInfo", getSweepInfo},
    {"sweep", sweep},

    {"getBankInfo", getBankInfo},
    {"grap", grap},
    {"getBankAward", getBankAward},

    {"getXueWeiInfo", getXueWeiInfo},
    {"refreshXueWei", refreshXueWei},
    {"buyXueWei", buyXueWei},
    {"fightXueWei", fightXueWei},

    {"getXiulianInfo", getXiulianInfo},
    {"startXiulian", startXiulian},
    {"stopXiulian", stopXiulian},
    {"upXiulian", upXiulian},

    {"getMyRank", getMyRank},
    {"setRankUInfo1", setRankUInfo1, Subject::OwnId, Method::Post, false, true},
    {"getRankByType1", getRankByType1},
    {"getRankUserInfo1", getRankUserInfo1, Subject::AnyPlayer},

    {"getMyLadderInfo", getMyLadderInfo},
    {"buyMyLadderInfo", buyMyLadderInfo},
    {"getLadderRank", getLadderRank, Subject::OwnId, Method::Get, true},
    {"fightLadder", fightLadder},
    {"getLadderUser", getLadderUser, Subject::AnyPlayer},
    {"setLadderUInfo", setLadderUInfo, Subject::OwnId, Method::Post, false, true},
};

}  // namespace

const Action* findAction(std::string_view name) {
    // Names must match exactly, case included. The pointer leads into the static table, so it
    // stays valid and nobody has to free it.
    const auto* action = std::ranges::find(kActions, name, &Action::name);
    return action == std::end(kActions) ? nullptr : action;
}

}  // namespace tovrane::server
