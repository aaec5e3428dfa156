/*
 * Declares the gift actions and the calendar pages that they and the login share.
 */
#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// The page that a seven-day calendar shows.
struct CalendarPage {
    std::int64_t day;
    // 1 when nothing is left to claim today, which makes claiming refuse.
    std::int64_t fetched;
};

CalendarPage signInPage(const Account& account);
CalendarPage newbiePage(const Account& account);

Reply getQiriGift(Call& call);
Reply getXsGift(Call& call);
Reply getJoinQQfl(Call& call);
Reply reqInvalCode1(Call& call);
Reply upAchieve(Call& call);
Reply getChargeGold(Call& call);

}  // namespace tovrane::server
