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

GrantReceipt::Line& lineOf(GrantReceipt& receipt, Grant::Kind kind) {
    const auto line = std::ranges::find(receipt.lines, kind, &GrantReceipt::Line::kind);
    return line != receipt.lines.end() ? *line : receipt.lines.emplace_back(GrantReceipt::Line{.kind = kind});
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
        ++receipt.paid;
        GrantReceipt::Line& line = lineOf(receipt, grant.productId);
        // Premium currency sent again was added to the balance when first sent.
        const double yb = grant.isAgain ? 0 : grant.yb;
        if (grant.productId == Grant::Kind::Equipment) {
            const ItemList items = equipmentOf(tables, grant);
            game.user.items.insert(game.user.items.end(), items.begin(), items.end());
            line.items.insert(line.items.end(), items.begin(), items.end());
        } else if (grant.productId == Grant::Kind::LadderReward) {
            if (yb > 0) account.yb += yb;
            if (grant.gp > 0) game.addGold(grant.gp);
            line.yb += std::max(grant.yb, 0.0);
            line.gp += std::max(grant.gp, 0.0);
        } else {
            if (grant.productId == Grant::Kind::Yb) account.yb += yb;
            receipt.coins += grant.gp;
            line.yb += grant.yb;
            line.gp += grant.gp;
        }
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
