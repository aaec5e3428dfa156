#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tables/MoneyType.h"

// Rows of the tables of goals, rewards, goods and VIP privileges.

namespace tovrane {

/// One step of an achievement; the steps of a type are offered in id order.
struct AchievementRow {
    static constexpr std::string_view kTable = "achievement";

    int id = 0;
    int type = 0;  ///< the counter measured, 1 to 10
    int num = 0;   ///< the target
    int cost = 0;  ///< the reward, in `mtype`
    MoneyType mtype{};
    std::string name;
    std::string des;
};

/// The id is the daily-task kind.
struct DailyTaskRow {
    static constexpr std::string_view kTable = "dailytask";

    int id = 0;
    std::string name;
    int num = 0;    ///< count needed
    int score = 0;  ///< diligence earned
    int type = 0;
};

/// A diligence chest.
struct DailyAwardRow {
    static constexpr std::string_view kTable = "dailyaward";

    int id = 0;
    int score = 0;  ///< diligence needed
    int num = 0;    ///< premium currency given
};

/// One day of the seven-day sign-in gift.
struct QdRow {
    static constexpr std::string_view kTable = "qd";

    int id = 0;
    int gold = 0;
    std::string item;  ///< equip ids joined by "|", or "0" for none

    /// The equip ids above 0 that `item` lists.
    std::vector<int> equipIds() const;
};

/// A hint for the result panel.
struct ResultDesRow {
    static constexpr std::string_view kTable = "resultdes";

    int id = 0;
    std::string des;
};

/// What a shop row grants `num` of.
enum class ShopGroup { Coins = 0, Equipment = 1, Consumable = 2 };

struct ShopRow {
    static constexpr std::string_view kTable = "shop";

    int id = 0;
    int type = 0;  ///< the tab: 1 coins, 2 materials, 3 limited offers
    ShopGroup group{};
    int itemid = 0;  ///< an equip or item id, by `group`
    int num = 0;
    int cost = 0;      ///< premium currency, the discount already taken
    int discout = 0;   ///< percent of the full price; only shown
    int limitNum = 0;  ///< purchases a day, 0 for no limit
    int order = 0;     ///< sort key within the tab; ties go by id
    int needVipLv = 0;
    std::string name;
    std::string des;
    std::string icon;  ///< image/icon/<icon>.png
};

/// The id is the VIP level.
struct VipRow {
    static constexpr std::string_view kTable = "vip";

    int id = 0;
    int cost = 0;  ///< the charge total that reaches the level; -1 when none does
    int level = 0;
};

/// One VIP privilege.
struct VipConfigRow {
    static constexpr std::string_view kTable = "vip_config";
    static constexpr int kTopLevel = 12;

    int id = 0;
    std::string propName;
    std::string desc;
    std::array<double, kTopLevel + 1> lv{};  ///< the columns lv0 to lv12
};

}  // namespace tovrane
