#include "core/web/YbCharge.h"

#include <utility>

#include "core/Globals.h"

namespace tovrane {

void requestCostYb(double cost, std::function<void(double taken)> grant, Timestamp timestamp, Params goods) {
    Params params = std::move(goods);
    params.emplace_back("cost", cost);
    if (timestamp == Timestamp::Sent) params.push_back(web().deviceTime());

    web().get("costyb", std::move(params), [grant = std::move(grant)](const Reply& reply) {
        if (!reply.ok()) return;
        const double taken = reply.data().number("cost");
        mSerData->data.yb -= taken;
        fire(GameEvent::EVENT_REFRESH_GOLD);
        grant(taken);
    });
}

}  // namespace tovrane
