/*
 * Reads the operator's TOML file over the default Settings. Each table is wrapped in a Section,
 * whose typed getters check a value, write it into the setting and note its key; when the table's
 * reader is done, a key that nobody asked for is an error. The read functions below add the rules
 * that span several values. The first failure ends the loading, and loadSettings puts the file's
 * path before its message.
 */
#include "server/Settings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <set>

#include <boost/asio/ip/address.hpp>
#include <fmt/core.h>
#include <toml++/toml.h>

#include "base/Failure.h"
#include "model/rules/Prices.h"

namespace tovrane::server {
namespace {

// Needs a moment with an offset, as it dereferences it without a test; Section::moment refuses
// local times first. The offset is subtracted to reach UTC: 08:00 at +08:00 gives 480 - 480
// minutes, which is midnight UTC. Fractions of a second are dropped.
std::int64_t secondsOf(const toml::date_time& moment) {
    using namespace std::chrono;
    const auto& [date, time, offset] = moment;
    const sys_days midnight = year(date.year) / date.month / date.day;
    const auto utc = midnight + hours(time.hour) + minutes(time.minute - offset->minutes) + seconds(time.second);
    return utc.time_since_epoch().count();
}

/// One table of the file. It notes the keys that are asked for, so that a misspelt one does not pass in silence.
class Section {
public:
    using Reader = std::function<void(Section&)>;

    // Serves the whole file, its nested tables and the tables in a list alike, each with a Section
    // and a set of known keys of its own.
    static void read(const toml::node& node, const Reader& reader) {
        check(node, node.is_table(), "a table");
        Section section(*node.as_table());
        reader(section);
        // Runs after the reader, so a reader must ask for every key it supports, on every path
        // that returns normally; one skipped by an early return would be refused here as unknown.
        for (const auto& [key, value] : section.table_) {
            check(value, section.known_.contains(key.str()), fmt::format("a known setting, not {}", key.str()));
        }
    }

    void section(std::string_view key, const Reader& reader) {
        if (const auto* node = find(key)) read(*node, reader);
    }

    // Null when the key is absent, so that the caller keeps its default. An empty list is not
    // null, and does replace the default.
    const toml::array* list(std::string_view key) {
        const auto* node = find(key);
        if (node) check(*node, node->is_array(), "a list");
        return node ? node->as_array() : nullptr;
    }

    void text(std::string_view key, std::string& setting) {
        const auto* node = find(key);
        if (!node) return;
        check(*node, node->is_string(), "a text");
        setting = node->as_string()->get();
    }

    void amount(std::string_view key, std::int64_t& setting) {
        const auto* node = find(key);
        if (!node) return;
        // Only a TOML integer is taken: 2.0 or "2" yields -1, which the range check then refuses.
        // The setting is overwritten before the check, which does no harm because a failed load
        // returns no Settings.
        setting = node->value_exact<std::int64_t>().value_or(-1);
        check(*node, setting >= 0 && setting <= kLargestAmount,
              fmt::format("a whole number from 0 to {}", kLargestAmount));
    }

    std::optional<std::int64_t> moment(std::string_view key) {
        const auto* node = find(key);
        if (!node) return std::nullopt;
        const auto value = node->value_exact<toml::date_time>();
        check(*node, value && !value->is_local(), "a date and time with its offset");
        return secondsOf(*value);
    }

private:
    explicit Section(const toml::table& table) : table_(table) {}

    static void check(const toml::node& node, bool isAsExpected, const std::string& expected) {
        require(isAsExpected, fmt::format("line {}: expected {}", node.source().begin.line, expected));
    }

    const toml::node* find(std::string_view key) {
        // Noted even when the table lacks it. The set holds views, not copies, so keys must
        // outlive the Section, as the string literals passed here do.
        known_.insert(key);
        return table_.get(key);
    }

    const toml::table& table_;
    std::set<std::string_view> known_;
};

void readReward(Section& section, Reward& reward) {
    section.amount("coins", reward.coins);
    section.amount("yb", reward.yb);
}

void readWelfare(Section& section, Settings& settings) {
    section.text("code", settings.welfareCode);
    readReward(section, settings.welfare);
    // Takes an unsigned char because the character functions are undefined for negative values,
    // which the bytes of non-ASCII text can have as plain char.
    const auto canBeTyped = [](unsigned char c) { return std::isupper(c) || std::isdigit(c); };
    require(settings.welfareCode.size() == kWelfareCodeLength && std::ranges::all_of(settings.welfareCode, canBeTyped),
            fmt::format("the welfare code must be {} capital letters or digits", kWelfareCodeLength));
}

void readBank(Section& section, BankActivity& bank) {
    section.amount("id", bank.id);
    section.amount("stake", bank.stake);
    section.amount("daily_return", bank.dailyReturn);
    require(bank.stake > 0, "the bank's stake must be above 0");
    const auto start = section.moment("start");
    const auto end = section.moment("end");
    // Both moments have been asked for by now, so returning here leaves no known key unnoted. The
    // period stays unset, which means a bank that is always open.
    if (!start && !end) return;
    require(start && end && *start < *end, "the bank needs both a start and a later end, or neither");
    bank.period = {*start, *end};
}

std::vector<LadderTier> readTiers(const toml::array& list) {
    std::vector<LadderTier> tiers;
    for (const toml::node& node : list) {
        // Starts from zeros, not from the default ladder, so a reward left out of a tier is 0, and
        // a missing up_to fails the check below.
        LadderTier tier;
        Section::read(node, [&](Section& section) {
            section.amount("up_to", tier.upTo);
            section.amount("first_reach_yb", tier.firstReachYb);
            readReward(section, tier.daily);
        });
        // Each tier must reach strictly further down than the last, and the first at least to 1.
        // Tiers up to 1, 3 and 10 pass, and position 2 then belongs to the second; 3 followed by 3
        // is refused.
        require(tier.upTo > (tiers.empty() ? 0 : tiers.back().upTo), "the ladder's tiers must be listed best first");
        tiers.push_back(tier);
    }
    return tiers;
}

void readNewAccounts(Section& section, AddressRate& rate) {
    constexpr std::int64_t kLargestBurst = 1'000'000;
    constexpr std::int64_t kLongestPause = 86'400;
    constexpr std::int64_t kMostAddresses = 10'000'000;
    section.amount("burst", rate.burst);
    section.amount("every_seconds", rate.everySeconds);
    section.amount("addresses", rate.addresses);
    // These bounds are tighter than the general one that amount has already applied. A burst of 0
    // is allowed, as it means no limit, but the other two must be at least 1.
    require(rate.burst <= kLargestBurst, fmt::format("new_accounts.burst must be from 0 to {}", kLargestBurst));
    require(rate.everySeconds >= 1 && rate.everySeconds <= kLongestPause,
            fmt::format("new_accounts.every_seconds must be from 1 to {}", kLongestPause));
    require(rate.addresses >= 1 && rate.addresses <= kMostAddresses,
            fmt::format("new_accounts.addresses must be from 1 to {}", kMostAddresses));
    if (const auto* proxies = section.list("trusted_proxies")) {
        // The file's list replaces the earlier one instead of adding to it.
        rate.trustedProxies.clear();
        for (const toml::node& node : *proxies) {
            const auto address = node.value_exact<std::string>();
            boost::system::error_code error;
            // This overload reports a bad address through the error code instead of throwing, so
            // that the refusal below can name the line.
            if (address) boost::asio::ip::make_address(*address, error);
            require(address && !error,
                    fmt::format("line {}: expected the IP address of a proxy", node.source().begin.line));
            rate.trustedProxies.push_back(*address);
        }
    }
}

void readSettings(Section& file, Settings& settings) {
    file.text("notice", settings.notice);
    file.section("welfare", [&](Section& section) { readWelfare(section, settings); });
    file.section("bank", [&](Section& section) { readBank(section, settings.bank); });
    file.section("rewards", [&](Section& section) {
        section.amount("referral_coins", settings.referralCoins);
        section.amount("month_card_coins", settings.monthCardCoins);
        section.amount("permanent_card_coins", settings.permanentCardCoins);
        section.amount("cultivation_exp_per_hour", settings.cultivationExpPerHour);
        if (const auto* tiers = section.list("ladder")) settings.ladder = readTiers(*tiers);
    });
    file.section("new_accounts", [&](Section& section) { readNewAccounts(section, settings.newAccounts); });
    file.section("connections", [&](Section& section) {
        section.amount("unsent_answers_mb", settings.unsentAnswersMb);
        // Service shifts this left by 20 bits to get bytes. Even the largest amount, 10^12, gives
        // about 1.05 * 10^18, which fits in 64 bits.
        require(settings.unsentAnswersMb > 0, "unsent answers need at least 1 MB");
    });
}

}  // namespace

Settings loadSettings(const std::string& path) {
    Settings settings;
    try {
        Section::read(toml::parse_file(path), [&](Section& file) { readSettings(file, settings); });
    } catch (const toml::parse_error& error) {
        // A syntax error gets the same form as a bad value, path first and then the line, so
        // callers have one type of exception to handle for both.
        throw Failure(fmt::format("{}: line {}: {}", path, error.source().begin.line, error.description()));
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", path, failure.what()));
    }
    return settings;
}

}  // namespace tovrane::server
