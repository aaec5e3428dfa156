#pragma once

#include "model/player/UserRecords.h"

namespace tovrane {

struct GameData;
struct HeadFrameRow;
struct ServerRecord;
struct UserData;

/// `Locked` for a frame that has not been bought.
Ownership frameState(const UserData& user, int id);

/// The max-HP figures of the owned frames together. It is only shown: no fighter takes it.
int ownedFramesMaxHp(const UserData& user);

enum class FramePurchase { Done, NotForCoins, AlreadyOwned, TooFewCoins };

/// The cost is not booked as spending, and the frame is not put in use.
FramePurchase buyFrameWithCoins(GameData& game, const HeadFrameRow& frame);

/// Books a premium frame for which the service has charged. False for one that is owned already: the service
/// confirms a repeated order without charging again.
bool receivePremiumFrame(UserData& user, ServerRecord& account, const HeadFrameRow& frame);

/// False, changing nothing, for a frame that is not owned.
bool useHeadFrame(UserData& user, int id);

}  // namespace tovrane
