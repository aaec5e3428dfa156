#include "server/actions/Purchases.h"

#include "model/rules/Pets.h"
#include "model/rules/Prices.h"
#include "server/actions/Vip.h"
#include "server/store/Tallies.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

constexpr int kDailyLimitReached = -2;

/// An order names its cell, so that none beyond the last is sold, and one repeated while its reply was late or lost
/// is not charged again.
Reply buyPetCell(Call& call, std::int64_t cost) {
    const int cell = call.fields.id("cell");
    const std::optional<int> price = priceOfPetCell(cell);
    if (!price || cost != *price) return refuse();
    if (countUp(call.sql, {call.account.id, TallyKind::PetCell}, cell) > 1) return confirm({{"cost", 0}});
    if (!call.account.spend(*price)) return refuse();
    return confirm({{"cost", *price}});
}

}  // namespace

Reply costyb(Call& call) {
    const auto cost = call.fields.integer("cost");
    if (call.fields.has("cell")) return buyPetCell(call, cost);
    if (cost <= 0 || !call.account.spend(cost)) return refuse();
    return confirm({{"cost", cost}});
}

Reply buyItem(Call& call) {
    const auto* goods = gamedata::data().shop.find(call.fields.id("pid"));
    if (!goods) return refuse();
    const Tally bought{call.account.id, TallyKind::ShopItem, call.account.today.day};
    if (goods->limitNum > 0 && countUp(call.sql, bought, goods->id) > goods->limitNum)
        return refuse(kDailyLimitReached);
    if (!call.account.spend(goods->cost)) return refuse();
    return confirm({{"pid", goods->id}});
}

Reply buyHeadFrame(Call& call) {
    const auto* frame = gamedata::data().headframe.find(call.fields.id("pid"));
    if (!frame || frame->mtype != MoneyType::Premium) return refuse();
    // A player who asks again has paid but missed the reply, and would otherwise never get the frame.
    const bool isPaid = countUp(call.sql, {call.account.id, TallyKind::HeadFrame}, frame->id) > 1;
    if (!isPaid && !call.account.spend(frame->cost)) return refuse();
    return confirm({{"pid", frame->id}});
}

Reply getSweepInfo(Call& call) {
    return confirm({{"cnt", call.account.today.sweeps}});
}

Reply sweep(Call& call) {
    Account& account = call.account;
    const int pid = call.fields.id("pid");
    if (pid < 1 || pid > std::ssize(kSweepPrices)) return refuse();
    const int price = kSweepPrices[pid - 1];
    if (account.today.sweeps >= privilege(account, &Server::getBattleSweep) || !account.spend(price)) return refuse();
    ++account.today.sweeps;
    return confirm({{"cost", price}, {"sweep", {{"cnt", account.today.sweeps}}}});
}

}  // namespace tovrane::server
