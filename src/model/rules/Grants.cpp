#include "model/rules/Grants.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/player/GameData.h"
#include "model/player/SerData.h"
#include "tables/TempData.h"

namespace tovrane {

namespace {

/// Nothing for a row that this version lacks: the grants after it must still be paid.
ItemList equipmentOf(const TempData& tables, const Grant& grant) {
    constexpr double kLargestNumber = 10000;
    const auto bounded = [&](double number) { return static_cast<int>(std::clamp(number, 0.0, kLargestNumber)); };
    if (!tables.checkData("equip", bounded(grant.gp))) return {};
    return EquipItem::fetchEquipById(tables, bounded(grant.gp), bounded(grant.yb));
}

}  // namespace

GrantReceipt collectGrants(GameData& game, ServerRecord& account, const TempData& tables,
                           const std::vector<Grant>& grants) {
    GrantReceipt receipt;
    // What the save held when the reply came: the service may list a grant sent again after a newer one, so the
    // mark only rises once every grant of the reply has been judged against this.
    const std::int64_t saved = game.last_grant_paid;
    std::set<std::int64_t> paid;
    for (const Grant& grant : grants) {
        if (grant.number != 0 && (grant.number <= saved || !paid.insert(grant.number).second)) continue;
        game.last_grant_paid = std::max(game.last_grant_paid, grant.number);
        // Premium currency sent again was added to the balance when first sent.
        const double yb = grant.isAgain ? 0 : grant.yb;
        ItemList items;
        if (grant.productId == Grant::Kind::Equipment) {
            items = equipmentOf(tables, grant);
            game.user.items.insert(game.user.items.end(), items.begin(), items.end());
        } else if (grant.productId == Grant::Kind::LadderReward) {
            if (yb > 0) account.yb += yb;
            if (grant.gp > 0) game.addGold(grant.gp);
        } else {
            if (grant.productId == Grant::Kind::Yb) account.yb += yb;
            receipt.coins += grant.gp;
        }
        receipt.lines.push_back({grant, std::move(items)});
    }
    if (receipt.coins > 0) game.addGold(receipt.coins);
    return receipt;
}

double collectLoginGift(GameData& game, ServerRecord& account) {
    const double coins = account.loginGift ? std::exchange(account.loginGift->gp, 0) : 0;
    game.addGold(coins);
    return coins;
}

bool beginNewDay(GameData& game, ServerRecord& account) {
    if (!account.daily_task || !std::exchange(account.daily_task->is_new, false)) return false;
    game.user.daily_task.clear();
    return true;
}

}  // namespace tovrane
