/*
 * Works out the VIP level from the charge total and reads privileges from the table at that level.
 * `privilege` uses the stored `vipLevel`, so a new total changes nothing until `initVipLevel`
 * runs.
 */
#include "model/player/Server.h"

#include <algorithm>

#include "base/Failure.h"
#include "tables/GameTemplate.h"

namespace tovrane {

int Server::vipLevelOf(double chargeTotal) {
    int level = 0;
    for (const VipRow& row : gamedata::data().vip) {
        // The last row reached wins, so the rows must stand in rising cost.
        if (row.cost > 0 && row.cost <= chargeTotal) level = row.id;
    }
    return level;
}

void Server::initVipLevel() {
    if (const int level = vipLevelOf(record_.data.gold); level > 0) record_.data.vipLevel = level;
}

double Server::privilege(std::string_view propName) const {
    const auto& privileges = gamedata::data().vip_config;
    const auto row = std::ranges::find(privileges, propName, &VipConfigRow::propName);
    require(row != privileges.end(), "vip_config lacks a privilege");
    return std::max(0.0, row->lv[std::clamp(record_.data.vipLevel, 0, VipConfigRow::kTopLevel)]);
}

}  // namespace tovrane
