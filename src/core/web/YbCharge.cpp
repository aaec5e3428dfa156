#include "core/web/YbCharge.h"

#include <utility>

#include "core/Globals.h"

namespace tovrane {

void requestCostYb(double cost, std::function<void(double taken)> grant, Timestamp timestamp, Params goods) {
    Params params = std::move(goods);
    params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) params.push_back(web().deviceTime());

    web().get("costyb", std::move(params), [grant = std::move(grant)](const Reply& reply) {
        if (const double taken = bookYbTaken(reply); reply.ok()) grant(taken);
    });
}

Spend ybCharge(std::string purpose, double cost, Timestamp timestamp, Params sent, Params kept) {
    Spend spend{.action = "costyb", .params = std::move(sent), .purpose = std::move(purpose), .goods = std::move(kept)};
    spend.params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) spend.params.push_back(web().deviceTime());
    return spend;
}

double bookYbTaken(const Reply& reply) {
    if (!reply.ok()) return 0;
    const double taken = reply.data().number("cost");
    mSerData->data.yb -= taken;
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return taken;
}

}  // namespace tovrane
