/*
 * Answers from a BankState whether the offer, a deposit and a claim are open, and changes nothing
 * but the account's premium balance. The checks book nothing and the booking functions test
 * nothing, so checkDeposit and canClaim belong before the request, bookDeposit and bookClaim after
 * its confirmation.
 */
#include "model/rules/Bank.h"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "model/player/SerData.h"
#include "model/rules/Prices.h"

namespace tovrane {

bool isInvested(const BankState& bank) {
    // With 0 claims left and due false, the last claim was made today, so this still holds; once
    // due turns true it no longer does.
    return bank.investment && (bank.investment->claimsLeft != 0 || !bank.investment->due);
}

BankOffer offerOf(const BankState& bank) {
    if (bank.now < bank.start) return BankOffer::NotYet;
    if (bank.now > bank.end) return BankOffer::Over;
    return BankOffer::Open;
}

double claimAmount(int claimsLeft, double stake, double dailyReturn) {
    return claimsLeft == kBankClaims ? stake : dailyReturn;
}

double nextClaim(const BankState& bank) {
    return claimAmount(bank.investment ? bank.investment->claimsLeft : 0, bank.stake, bank.dailyReturn);
}

bool canClaim(const BankState& bank) {
    return bank.investment && bank.investment->due && bank.investment->claimsLeft > 0;
}

std::optional<DepositRefusal> checkDeposit(const ServerRecord& account, const BankState& bank) {
    if (bank.stake == 0) return DepositRefusal::NoStake;
    if (account.yb < bank.stake) return DepositRefusal::TooFewYb;
    return std::nullopt;
}

void bookDeposit(ServerRecord& account, double cost) {
    account.yb -= cost;
}

void bookClaim(ServerRecord& account, double paid) {
    account.yb += paid;
}

std::string timeLeftText(UnixTime seconds) {
    constexpr std::array<std::pair<UnixTime, std::string_view>, 4> kUnits{
        {{86400, "天"}, {3600, "时"}, {60, "分"}, {1, "秒"}}};

    if (seconds <= 0) return "活动已结束";
    std::string text;
    for (const auto& [length, name] : kUnits) {
        // Once a unit is written, later zeros are kept: 3605 skips the days and gives 1时0分5秒.
        if (seconds >= length || !text.empty()) text += fmt::format("{}{}", seconds / length, name);
        seconds %= length;
    }
    return text;
}

}  // namespace tovrane
