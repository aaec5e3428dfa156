#pragma once

#include "screens/economy/GiftCalendar.h"

namespace tovrane {

/// The sign-in calendar: coins and equipment for seven days, over and over.
class Qirifl : public GiftCalendar {
public:
    Qirifl();

private:
    void onRefresh() override;
    void refreshAward(int day);
    void centreAwards();
    void requestGetQiriGift();
};

}  // namespace tovrane
