/*
 * Places a charge total between two VIP levels and writes out the privileges of a level. Level
 * costs and privilege values come from the shared tables; the wording comes from `kLines`, matched
 * by property name.
 */
#include "model/rules/Vip.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "model/player/Server.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

struct PrivilegeLine {
    std::string_view propName;
    std::string_view text;  ///< "{}" stands for the level's value, counted in `unit`s.
    double unit = 1;
};

// A privilege without an entry here is not shown. With a unit of 10000, a value of 50000 is
// printed as 5.
constexpr auto kLines = std::to_array<PrivilegeLine>({
    {"addGold", "立即获得铜币{}万", 10000},
    {"addGoldUp", "增加铜币收益{}%"},
    {"reduceGold", "减少合成，祈福铜币\n消耗{}%"},
    {"batchSell", "增加小于6级装备批\n量出售选项"},
    {"openXiulian", "修炼开启·突飞猛进"},
    {"goldXiulian", "修炼开启·全神贯注"},
    {"safeEquip", "装备永久不消失"},
    {"battleSell", "战斗结束可出售装备"},
    {"battleNext", "战斗结束可以继续战斗"},
    {"ladderCnt", "增加比武台可购买次数"},
    {"battleSweep", "扫荡特定副本"},
    {"lotteryDiscount", "元宝聚宝盆{}折优惠", 10},
});

}  // namespace

VipProgress vipProgress(double chargeTotal) {
    const auto& levels = gamedata::data().vip;
    const int level = Server::vipLevelOf(chargeTotal);
    const VipRow* next = levels.find(level + 1);
    // A next row without a positive cost counts as no further level.
    if (!next || next->cost <= 0) return {.level = level, .isHighest = true};

    // If this level costs 100 and the next 300, a total of 150 leaves 150 missing and gives (150 -
    // 100) / (300 - 100) * 100 = 25 percent.
    const double reachedAt = level > 0 ? levels.at(level).cost : 0;
    return {.level = level,
            .missing = next->cost - chargeTotal,
            .percent = (chargeTotal - reachedAt) / (next->cost - reachedAt) * 100};
}

std::string getVipConfigStr(int level) {
    std::string text;
    int number = 0;
    for (const VipConfigRow& privilege : gamedata::data().vip_config) {
        const double value = privilege.lv.at(level);
        const auto line = std::ranges::find(kLines, privilege.propName, &PrivilegeLine::propName);
        if (value <= 0 || line == kLines.end()) continue;
        // The number rises for printed lines alone, so skipped privileges leave no gap. Texts
        // without "{}" simply ignore the value, as fmt allows unused arguments.
        text += fmt::format("{}.{}\n", ++number, fmt::format(fmt::runtime(line->text), numberText(value / line->unit)));
    }
    return text;
}

}  // namespace tovrane
