#pragma once

#include <optional>
#include <string>

#include "base/Clock.h"

namespace tovrane {

struct ServerRecord;

/// The bank as the service last described it. The service keeps all of its state; the client only mirrors the
/// premium currency that it confirms.
struct BankState {
    struct Investment {
        int claimsLeft = 0;
        /// Nothing has been claimed today.
        bool due = false;
    };

    int activityId = 0;
    UnixTime start = 0, end = 0, now = 0;
    double stake = 0;        ///< What an investment costs, and what its first claim pays back.
    double dailyReturn = 0;  ///< What each later claim pays.
    std::optional<Investment> investment;
};

/// An investment still counts on the day of its last claim.
bool isInvested(const BankState& bank);

enum class BankOffer { NotYet, Over, Open };

/// The offer stands from its start to its end, both included.
BankOffer offerOf(const BankState& bank);

/// What the claim after `claimsLeft` were left pays: the stake first, then the daily return.
double claimAmount(int claimsLeft, double stake, double dailyReturn);
/// What the next claim of the investment pays.
double nextClaim(const BankState& bank);

/// Whether a claim may be asked for now.
bool canClaim(const BankState& bank);

enum class DepositRefusal { NoStake, TooFewYb };

/// Nothing when the service may be asked to take the stake.
std::optional<DepositRefusal> checkDeposit(const ServerRecord& account, const BankState& bank);

/// Books what the service confirmed.
void bookDeposit(ServerRecord& account, double cost);
void bookClaim(ServerRecord& account, double paid);

/// Names every unit, from days down to seconds, from the largest that is not 0; the seconds always.
std::string timeLeftText(UnixTime seconds);

}  // namespace tovrane
