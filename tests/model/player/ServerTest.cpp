/*
 * Reads service records from JSON into SerData and checks what Server derives from them. Server
 * works on the record it is given, so a change to the record shows in its next answer. The VIP
 * level follows from the charge total, and the privileges follow from the VIP level.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/player/Server.h"

namespace tovrane {
namespace {

TEST(SerData, ReadsNumbersAndRecordsInEveryFormTheServiceUses) {
    SerData record;
    // Numbers may come as text and nested records as JSON text. Text that is no number and 1e99,
    // which no int can hold, both read as 0. In the daily data the set holds the one-based places
    // of the true entries, so [1, false, 1] becomes {1, 3}.
    record.init(Json::parse(R"({
        "id": "10001", "yb": "120", "tequan": 2, "qqfl": "soon", "gift_xs": 1e99, "invt_code": 123456,
        "xiulian": "{\"level\":\"3\",\"start\":5,\"stop\":-1}",
        "achieve": "[{\"pid\":\"7\"},{},{\"pid\":9}]",
        "daily_task": {"is_new": true, "ts": "86400", "data": [1, false, 1]}})"));
    const ServerRecord& data = record.data;
    EXPECT_EQ(std::tuple(data.id, data.yb, data.qqfl, data.gift_xs), std::tuple(10001, 120, 0, 0));
    EXPECT_EQ(data.tequan, Privilege::PermanentCard);
    EXPECT_EQ(data.invt_code, "123456");
    EXPECT_EQ(Server(record).xiulianLevel(), 3);
    EXPECT_TRUE(data.xiulian->running());
    EXPECT_EQ(data.achieve, (std::vector{7, 9}));
    EXPECT_TRUE(data.daily_task->is_new);
    EXPECT_EQ(data.daily_task->data, (std::set{1, 3}));

    SerData copy;
    copy.init(record.toJson());
    EXPECT_EQ(copy.toJson(), record.toJson());

    // Each init starts afresh: the earlier xiulian is gone, and yb falls from 120 back to 0.
    record.init({{"xiulian", {{"level", 121}}}});
    EXPECT_FALSE(data.xiulian);
    record.init({{"xiulian", ""}});
    EXPECT_FALSE(data.xiulian);
    EXPECT_EQ(data.yb, 0);
}

TEST(Server, RaisesTheVipLevelWithTheChargeTotal) {
    constexpr int kAsSent = 12;
    // Below 12 the level sent stays; from 12 on the total decides, even downwards, so 180 turns
    // the 12 into 2.
    for (const auto& [total, level] : {std::pair{11, kAsSent}, {12, 1}, {179, 1}, {180, 2}, {1999, 6}, {1000000, 11}}) {
        SerData record{{.gold = static_cast<double>(total), .vipLevel = kAsSent}};
        Server(record).initVipLevel();
        EXPECT_EQ(record.data.vipLevel, level) << total;
    }
}

TEST(Server, GrantsThePrivilegesOfTheVipLevel) {
    SerData record;
    const Server server(record);
    const auto privileges = [&](int level) {
        record.data.vipLevel = level;
        return std::tuple(server.getGoldUpRate(), server.getReduceGoldRate(), server.getLotteryDiscount(),
                          server.getBuyLadderCnt(), server.getBattleSweep(),
                          server.getVipOpenBatchSell() + server.getVipXiulianOpen() + server.getBattleNext() +
                              server.getBattleSell() + server.getSafeEquip());
    };
    EXPECT_EQ(privileges(0), std::tuple(0, 0, 0, 3, 2, 0));
    EXPECT_EQ(privileges(8), std::tuple(0.3, 0.2, 0.4, 22, 30, 5));
    // Levels above 12 get what level 12 gets.
    EXPECT_EQ(privileges(99), privileges(12));
}

}  // namespace
}  // namespace tovrane
