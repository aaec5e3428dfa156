#pragma once

#include <any>

#include "screens/economy/GiftCalendar.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// A newbie claim that the service has answered: the gift of the day on which it was claimed.
std::any settleXsGift(GameData& game, const PendingSpend& spend, const Reply& reply);

/// The newbie calendar: one gift on each of a player's first seven days.
class Xinshoufl : public GiftCalendar {
public:
    Xinshoufl();

private:
    void onRefresh() override;
    void requestGetXsGift();
};

}  // namespace tovrane
