/*
 * Builds a `costyb` spend, and books its answer by lowering the balance and firing the gold
 * refresh.
 */
#include "core/web/YbCharge.h"

#include <utility>

#include "core/Globals.h"

namespace tovrane {

Spend ybCharge(double cost, std::string purpose, Params goods, Timestamp timestamp, Params params) {
    params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) params.push_back(web().deviceTime());
    return {.action = "costyb", .params = std::move(params), .purpose = std::move(purpose), .goods = std::move(goods)};
}

std::optional<double> bookYbTaken(const Reply& reply) {
    if (!reply.ok()) return std::nullopt;
    const double taken = reply.data().number("cost");
    // The amount comes from the reply, not from the `cost` that was sent. The balance changes
    // before the event fires, so listeners read the new one.
    mSerData->data.yb -= taken;
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return taken;
}

}  // namespace tovrane
