#pragma once

#include <string>

namespace tovrane {

/// How far a charge total has come. The last two are 0 when no charge reaches a further level.
struct VipProgress {
    int level = 0;
    bool isHighest = false;
    double missing = 0;  ///< Still to be charged for the next level.
    double percent = 0;  ///< Of the way from this level to the next.
};

VipProgress vipProgress(double chargeTotal);

/// The privileges of a level as numbered lines.
std::string getVipConfigStr(int level);

}  // namespace tovrane
