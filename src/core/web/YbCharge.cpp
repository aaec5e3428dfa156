#include "core/web/YbCharge.h"

#include <utility>

#include "core/Globals.h"

namespace tovrane {

void requestCostYb(double cost, std::function<void(double taken)> grant, Timestamp timestamp, Params goods) {
    Params params = std::move(goods);
    params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) params.push_back(web().deviceTime());

    web().get("costyb", std::move(params), [grant = std::move(grant)](const Reply& reply) {
        if (const auto taken = bookYbTaken(reply)) grant(*taken);
    });
}

Spend ybCharge(double cost, std::string purpose, Params goods, Timestamp timestamp, Params params) {
    params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) params.push_back(web().deviceTime());
    return {.action = "costyb", .params = std::move(params), .purpose = std::move(purpose), .goods = std::move(goods)};
}

std::optional<double> bookYbTaken(const Reply& reply) {
    if (!reply.ok()) return std::nullopt;
    const double taken = reply.data().number("cost");
    mSerData->data.yb -= taken;
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return taken;
}

}  // namespace tovrane
