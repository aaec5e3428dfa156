#pragma once

#include "screens/economy/GiftCalendar.h"

namespace tovrane {

/// The newbie calendar: one gift on each of a player's first seven days.
class Xinshoufl : public GiftCalendar {
public:
    Xinshoufl();

private:
    void onRefresh() override;
    void requestGetXsGift();
};

}  // namespace tovrane
