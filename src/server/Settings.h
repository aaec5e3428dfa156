#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovrane::server {

/// The most that a setting or an operator command may name, which keeps every sum far from overflowing.
inline constexpr std::int64_t kLargestAmount = 1'000'000'000'000;

struct Reward {
    std::int64_t coins = 0;
    std::int64_t yb = 0;

    bool operator==(const Reward&) const = default;
};

/// What the positions from 1 down to `upTo` earn, unless a tier listed before it covers them.
struct LadderTier {
    std::int64_t upTo = 0;
    /// For each midnight at which the position is held.
    Reward daily;
    /// Once, for reaching the tier.
    std::int64_t firstReachYb = 0;

    bool operator==(const LadderTier&) const = default;
};

/// Seconds since the epoch, both ends included.
struct Period {
    std::int64_t start = 0;
    std::int64_t end = 0;

    bool operator==(const Period&) const = default;
};

struct BankActivity {
    std::int64_t id = 1;
    std::int64_t stake = 200;
    std::int64_t dailyReturn = 20;
    /// Without one the bank is always open, in rounds of a week.
    std::optional<Period> period = {};

    bool operator==(const BankActivity&) const = default;
};

/// How often one address may do something: `burst` times at once, then once more each `everySeconds`.
struct AddressRate {
    /// 0 sets no limit.
    std::int64_t burst = 20;
    std::int64_t everySeconds = 3;
    /// How many addresses are remembered at once. An address is forgotten once it could have its whole burst again;
    /// while this many are remembered, a new one is refused.
    std::int64_t addresses = 100'000;
    /// The peers, beside loopback, whose X-Forwarded-For header names the client.
    std::vector<std::string> trustedProxies = {};

    bool operator==(const AddressRate&) const = default;
};

/// What the operator decides. tovrane-server.toml describes each value.
struct Settings {
    std::string notice =
        "欢迎来到Tovrane！\n"
        "记得领取七日签到和新手大礼。\n"
        "任务、成就和比武台都有元宝。\n"
        "福利码：TOVRANE\n";
    std::string welfareCode = "TOVRANE";
    Reward welfare = {.coins = 1000, .yb = 200};
    std::int64_t referralCoins = 5000;
    std::int64_t monthCardCoins = 10000;
    std::int64_t permanentCardCoins = 30000;
    std::int64_t cultivationExpPerHour = 180;
    BankActivity bank = {};
    /// Best tier first.
    std::vector<LadderTier> ladder = {
        {1, {50000, 100}, 200}, {3, {30000, 80}, 100}, {10, {20000, 60}, 80},  {50, {10000, 45}, 60},
        {200, {5000, 30}, 40},  {500, {3000, 20}, 30}, {1000, {2000, 15}, 20}, {3000, {1000, 10}, 10},
    };

    /// In MB, the most that answers waiting for their clients may hold together.
    std::int64_t unsentAnswersMb = 64;

    /// How many first logins, which open accounts, one address may make.
    AddressRate newAccounts = {};

    bool operator==(const Settings&) const = default;
};

/// The defaults, overridden by what the TOML file sets. Throws on an unknown key or an unusable value.
Settings loadSettings(const std::string& path);

}  // namespace tovrane::server
