/*
 * Turns session time into experience within a daily budget of seconds, and spends that experience
 * on levels. A running session is stored only as its start time: `progressAt` works out what it
 * has earned so far, and `endCultivation` writes that to the account. Starting, stopping and
 * levelling up book a running session first, while `cultivationRecord` only reports and changes
 * nothing.
 */
#include "server/actions/Cultivation.h"

#include <algorithm>

#include "model/rules/Prices.h"
#include "server/actions/Vip.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

constexpr int kBudgetUsed = -1;
constexpr int kTooLittleYb = -2;
/// How the record says that a start or a stop has not happened.
constexpr std::int64_t kNotYet = -1;
constexpr std::int64_t kSecondsPerHour = 3600;

bool isRunning(const AccountDay& today) {
    return today.cultivationStartedAt > 0 && today.cultivationStoppedAt == 0;
}

// The old stop time must be cleared, or `isRunning` would take the new session for one that is
// over.
void beginSession(AccountDay& today, UnixTime now) {
    today.cultivationStartedAt = now;
    today.cultivationStoppedAt = 0;
}

struct Progress {
    std::int64_t seconds;
    std::int64_t exp;
};

/// The account's budget used and experience, with the running session counted up to `until`.
Progress progressAt(const Account& account, const Settings& settings, UnixTime until) {
    const AccountDay& today = account.today;
    const std::int64_t before = today.cultivationSeconds;
    const std::int64_t elapsed = isRunning(today) ? until - today.cultivationStartedAt : 0;
    // Elapsed time counts only up to what the budget has left: with 100 seconds left, a session of
    // 250 adds 100. A clock put back behind the start adds 0, not a negative time.
    const std::int64_t after = before + std::clamp<std::int64_t>(elapsed, 0, kCultivationSecondsPerDay - before);
    // Rounding the day's totals rather than each session means that stopping often loses nothing.
    const auto expAfter = [&](std::int64_t seconds) {
        return seconds * settings.cultivationExpPerHour / kSecondsPerHour;
    };
    // At 100 experience per hour, two sessions of 30 seconds earn 0 and then 1 before the mode
    // multiplies them; rounded one by one, both would earn 0.
    return {after, account.cultivationExp + today.cultivationMode * (expAfter(after) - expAfter(before))};
}

// The cast from the client's number accepts values that name no mode; those end up here as closed.
bool isOpenTo(const Account& account, CultivationMode mode) {
    if (mode == CultivationMode::Leaping) return privilege(account, &Server::getVipXiulianOpen);
    return mode == CultivationMode::Normal || mode == CultivationMode::Focused;
}

Reply confirmWithRecord(const Call& call, int charged = 0) {
    return confirm({{"xiulian", cultivationRecord(call, charged)}});
}

}  // namespace

void endCultivation(Account& account, const Settings& settings, UnixTime until) {
    if (!isRunning(account.today)) return;
    // Has to come before the stop time is set, because `progressAt` counts elapsed time only while
    // the session runs.
    const Progress progress = progressAt(account, settings, until);
    account.cultivationExp = progress.exp;
    account.today.cultivationSeconds = progress.seconds;
    account.today.cultivationStoppedAt = until;
}

JsonText cultivationRecord(const Call& call, int charged) {
    const AccountDay& today = call.account.today;
    const Progress progress = progressAt(call.account, call.settings, call.now);
    // A session that has used up the budget is reported as stopped now, though the account keeps
    // it as running until something books it.
    const bool hasRunOut = isRunning(today) && progress.seconds == kCultivationSecondsPerDay;
    const UnixTime stoppedAt = hasRunOut ? call.now : today.cultivationStoppedAt;
    return {{"level", call.account.cultivationLevel},
            {"exp", progress.exp},
            {"mode", today.cultivationMode},
            {"time", progress.seconds},
            {"holdtime", progress.seconds},
            {"start", today.cultivationStartedAt > 0 ? today.cultivationStartedAt : kNotYet},
            {"stop", stoppedAt > 0 ? stoppedAt : kNotYet},
            {"cost", charged}};
}

Reply getXiulianInfo(Call& call) {
    return confirmWithRecord(call);
}

Reply startXiulian(Call& call) {
    AccountDay& today = call.account.today;
    const int asked = call.fields.id("m");
    const auto mode = static_cast<CultivationMode>(asked);
    // Booked before the mode can rise, so that seconds already run are multiplied by the mode they
    // ran under. If the start is then refused, the booking is undone with it and the old session
    // goes on.
    endCultivation(call.account, call.settings, call.now);
    if (today.cultivationSeconds == kCultivationSecondsPerDay) return refuse(kBudgetUsed);
    if (!isOpenTo(call.account, mode)) return refuse();
    // Only a mode above the day's highest costs anything. If that is 2, asking for 1 is free, and
    // the session still runs as 2.
    const int price = asked > today.cultivationMode ? cultivationPrice(mode) : 0;
    if (!call.account.spend(price)) return refuse(kTooLittleYb);
    today.cultivationMode = std::max<std::int64_t>(today.cultivationMode, asked);
    beginSession(today, call.now);
    return confirmWithRecord(call, price);
}

Reply stopXiulian(Call& call) {
    endCultivation(call.account, call.settings, call.now);
    return confirmWithRecord(call);
}

Reply upXiulian(Call& call) {
    Account& account = call.account;
    const int nextLevel = static_cast<int>(account.cultivationLevel) + 1;
    if (!gamedata::data().lightattribute.find(nextLevel)) return refuse();
    // A running session is booked and goes on, so that the level is paid from experience that is stored.
    if (isRunning(account.today)) {
        // Both calls take the same `now`, so the new session picks up exactly where the booked one
        // ends.
        endCultivation(account, call.settings, call.now);
        beginSession(account.today, call.now);
    }
    const int needed = gamedata::data().lightlevel.at(nextLevel).xiuweiexp;
    if (account.cultivationExp < needed) return refuse();
    account.cultivationExp -= needed;
    account.cultivationLevel = nextLevel;
    return confirmWithRecord(call);
}

}  // namespace tovrane::server
