#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Json.h"

// What the web service keeps about the player. Its numbers may arrive as numeric text; one that is absent or
// unreadable counts as 0.

namespace tovrane {

struct CultivationRecord {
    int level = 0;
    double exp = 0;
    int mode = 0;                ///< 1, 2 or 4.
    double start = 0, stop = 0;  ///< Above 0 once started, or stopped; below 0 until then.
    double time = 0;             ///< Seconds used of the day's budget.
    double holdtime = 0;         ///< The same, as the start of the countdown when the screen opens.
    double cost = 0;             ///< Above 0 when the start just answered was charged.

    bool running() const { return start > 0 && stop < 0; }

    /// From an object or its JSON text; nothing for any other value.
    static std::optional<CultivationRecord> fromJson(const Json& value);
};

struct DailyRecord {
    bool is_new = false;  ///< A new day has begun: the local counts are void.
    UnixTime ts = 0;      ///< A moment of the record's day.
    std::set<int> data;   ///< The chests claimed, 1 to 3.

    /// Nothing unless the value is an object.
    static std::optional<DailyRecord> fromJson(const Json& value);
};

struct LoginGift {
    double gp = 0;  ///< Coins; set to 0 once paid.
};

enum class Privilege { None, MonthCard, PermanentCard, Both };

struct ServerRecord {
    std::int64_t id = 0;
    std::string deviceId;
    int iscert = 0;
    UnixTime loginTime = 0;
    UnixTime time = 0;  ///< Of the registration: equal to `loginTime` when this login made the account.

    double yb = 0;    ///< Premium currency.
    double gold = 0;  ///< All charges so far, which set the VIP level; not the coins.
    int vipLevel = 0;
    Privilege tequan = Privilege::None;
    UnixTime tequan_time = 0;  ///< When the month card ends.

    int speed_rate = 0;      ///< The battle speeds owned, as bits.
    int curSpeedSelect = 0;  ///< The battle speed last chosen, 0 to 2; kept by the client alone.

    std::optional<CultivationRecord> xiulian;
    std::optional<DailyRecord> daily_task;
    std::optional<LoginGift> loginGift;
    std::vector<int> achieve;  ///< Achievement rows whose premium reward was claimed.

    int qqfl = 0;                              ///< Above 0 once the group's welfare code is claimed.
    int gift_qiri = 0, gift_qiri_fetched = 0;  ///< The day of the sign-in gift, and 1 when today's is fetched.
    int gift_xs = 0, gift_xs_fetched = 0;      ///< The same for the newbie gift.
    std::string invt_code;                     ///< The player's own invitation code.
    std::string friend_code;                   ///< The inviter's; empty until entered.
};

/// The client's copy of the service's record: replaced at login, edited after confirmed replies, never saved.
struct SerData {
    ServerRecord data;

    /// Replaces the whole record by the `data` of a login reply.
    void init(const Json& record);
    /// In the form that `init` reads.
    Json toJson() const;
};

}  // namespace tovrane
