/*
 * Keeps the player's frames in headframe_list, where a missing id means Locked, so a purchase
 * appends an entry. Both purchases and useHeadFrame ask frameState before they change anything, so
 * a refusal leaves coins, balance and list as they were.
 */
#include "model/rules/HeadFrames.h"

#include <algorithm>

#include "model/player/GameData.h"
#include "model/rules/Payment.h"
#include "tables/GameTemplate.h"

namespace tovrane {

Ownership frameState(const UserData& user, int id) {
    const auto owned = std::ranges::find(user.headframe_list, id, &OwnedFrame::id);
    return owned == user.headframe_list.end() ? Ownership::Locked : owned->state;
}

int ownedFramesMaxHp(const UserData& user) {
    int sum = 0;
    for (const OwnedFrame& owned : user.headframe_list) {
        // An owned id without a row in the table adds nothing.
        if (const HeadFrameRow* frame = gamedata::data().headframe.find(owned.id)) sum += frame->maxhp;
    }
    return sum;
}

FramePurchase buyFrameWithCoins(GameData& game, const HeadFrameRow& frame) {
    if (frame.mtype != MoneyType::Coins) return FramePurchase::NotForCoins;
    if (frameState(game.user, frame.id) != Ownership::Locked) return FramePurchase::AlreadyOwned;
    if (!canAfford(game, frame.cost)) return FramePurchase::TooFewCoins;
    game.addGold(-frame.cost);
    game.user.headframe_list.push_back({frame.id, Ownership::Owned});
    return FramePurchase::Done;
}

bool receivePremiumFrame(UserData& user, ServerRecord& account, const HeadFrameRow& frame) {
    if (frameState(user, frame.id) != Ownership::Locked) return false;
    account.yb -= frame.cost;
    user.headframe_list.push_back({frame.id, Ownership::Owned});
    return true;
}

bool useHeadFrame(UserData& user, int id) {
    if (frameState(user, id) == Ownership::Locked) return false;
    // Rewriting every entry keeps a single frame in use: with 1 in use and 2 owned, choosing 2
    // swaps their states. An id missing from the list would leave none in use, hence the test
    // above.
    for (OwnedFrame& owned : user.headframe_list) owned.state = owned.id == id ? Ownership::InUse : Ownership::Owned;
    user.curheadframe = id;
    return true;
}

}  // namespace tovrane
