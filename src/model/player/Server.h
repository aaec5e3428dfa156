#pragma once

#include <optional>
#include <string_view>

#include "model/player/SerData.h"

namespace tovrane {

/// What the service's record means for the player: balance, cultivation and VIP privileges. Holds no state of its own.
class Server {
public:
    explicit Server(SerData& record) : record_(record) {}

    double getMyYb() const { return record_.data.yb; }
    const std::optional<CultivationRecord>& getXiuLian() const { return record_.data.xiulian; }
    /// The cultivation level that a fighter is given: 0 without a record.
    int xiulianLevel() const { return getXiuLian() ? getXiuLian()->level : 0; }

    /// Sets the VIP level from the charge total; below the first threshold the service's word stands.
    void initVipLevel();
    /// The VIP level that a charge total reaches, 0 for none.
    static int vipLevelOf(double chargeTotal);

    /// The share of a run's coins that is paid on top.
    double getGoldUpRate() const { return privilege("addGoldUp") / 100; }
    /// The share taken off the price of a merge or a blessing.
    double getReduceGoldRate() const { return privilege("reduceGold") / 100; }
    /// The factor on the premium lottery's prices; 0 stands for no discount.
    double getLotteryDiscount() const { return privilege("lotteryDiscount") / 100; }
    /// Ladder challenges that can be bought in a day.
    int getBuyLadderCnt() const { return static_cast<int>(privilege("ladderCnt")); }
    /// Sweeps in a day.
    int getBattleSweep() const { return static_cast<int>(privilege("battleSweep")); }
    bool getVipOpenBatchSell() const { return privilege("batchSell") > 0; }
    bool getVipXiulianOpen() const { return privilege("openXiulian") > 0; }
    /// Whether worn items survive a death.
    bool getSafeEquip() const { return privilege("safeEquip") > 0; }
    bool getBattleSell() const { return privilege("battleSell") > 0; }
    bool getBattleNext() const { return privilege("battleNext") > 0; }

private:
    /// Never below 0. A VIP level outside the table counts as the nearest one inside.
    double privilege(std::string_view propName) const;

    SerData& record_;
};

}  // namespace tovrane
