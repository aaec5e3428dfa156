/*
 * Checks the bank's rules on plain state: whether an investment runs, what the next claim pays,
 * when the offer stands, and how deposits and claims move yb. The functions take the time from the
 * state or as an argument, so no clock is involved.
 */
#include <gtest/gtest.h>

#include "model/player/SerData.h"
#include "model/rules/Bank.h"

namespace tovrane {
namespace {

BankState withInvestment(int claimsLeft, bool due) {
    return {.stake = 200, .dailyReturn = 20, .investment = BankState::Investment{claimsLeft, due}};
}

TEST(BankRules, AnInvestmentCountsUntilTheDayOfItsLastClaimIsOverAndPaysTheStakeFirst) {
    struct Case {
        BankState bank;
        bool invested, claimable;
        double next;
    };
    // The first of the five claims returns the stake of 200, the later ones pay 20. With no claims
    // left the investment lasts while nothing is due, and ends once the next day makes it due.
    for (const Case& each : {Case{BankState{.stake = 200, .dailyReturn = 20}, false, false, 20},
                             {withInvestment(5, true), true, true, 200},
                             {withInvestment(4, false), true, false, 20},
                             {withInvestment(1, true), true, true, 20},
                             {withInvestment(0, false), true, false, 20},
                             {withInvestment(0, true), false, false, 20}}) {
        // -1 marks the case without an investment in a failure message.
        const auto claims = each.bank.investment ? each.bank.investment->claimsLeft : -1;
        EXPECT_EQ(isInvested(each.bank), each.invested) << claims;
        EXPECT_EQ(canClaim(each.bank), each.claimable) << claims;
        EXPECT_EQ(nextClaim(each.bank), each.next) << claims;
    }
}

TEST(BankRules, TheOfferStandsFromItsStartToItsEndAndNeedsAStakeThatThePlayerHas) {
    BankState bank{.start = 1000, .end = 2000, .stake = 200};
    for (const auto& [now, offer] : {std::pair{999, BankOffer::NotYet},
                                     {1000, BankOffer::Open},
                                     {2000, BankOffer::Open},
                                     {2001, BankOffer::Over}}) {
        bank.now = now;
        EXPECT_EQ(offerOf(bank), offer) << now;
    }

    // The bank's time is still 2001 from the loop, past the end, yet 200 yb are accepted below:
    // checkDeposit judges the stake and the yb, and offerOf judges the time.
    ServerRecord account{.yb = 199};
    EXPECT_EQ(checkDeposit(account, bank), DepositRefusal::TooFewYb);
    account.yb = 200;
    EXPECT_EQ(checkDeposit(account, bank), std::nullopt);
    bank.stake = 0;
    EXPECT_EQ(checkDeposit(account, bank), DepositRefusal::NoStake);

    // 200 - 200 + 20 leaves 20.
    bookDeposit(account, 200);
    bookClaim(account, 20);
    EXPECT_EQ(account.yb, 20);
}

TEST(BankRules, TheTimeLeftNamesEveryUnitFromTheLargestDownToTheSeconds) {
    // Once a larger unit appears, the smaller ones follow even at zero: 86405 is one day and 5
    // seconds, with 0 hours and 0 minutes between.
    for (const auto& [seconds, text] : {std::pair<UnixTime, const char*>{-1, "活动已结束"},
                                        {0, "活动已结束"},
                                        {5, "5秒"},
                                        {65, "1分5秒"},
                                        {3725, "1时2分5秒"},
                                        {86405, "1天0时0分5秒"},
                                        {90061, "1天1时1分1秒"}}) {
        EXPECT_EQ(timeLeftText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tovrane
