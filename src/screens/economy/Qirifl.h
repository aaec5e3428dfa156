#pragma once

#include <any>

#include "screens/economy/GiftCalendar.h"

namespace tovrane {

class Reply;
struct PendingSpend;

/// A sign-in claim that the service has answered: the gift of the day that the reply names.
std::any settleQiriGift(GameData& game, const PendingSpend& spend, const Reply& reply);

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
