/*
 * Raises acupoints with pills and turns pills of one kind into another. An acupoint's level, its
 * next step and that step's gate all come from `acupointProgress`, which `raiseAcupoint` consults
 * before it changes anything. A conversion runs in two stages: `checkConversion` only tests the
 * order, and `convertPills` moves the pills after payment. Neither of them takes the premium
 * currency.
 */
#include "model/rules/Acupoints.h"

#include <algorithm>

#include "model/player/GameData.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

/// Null when the save has no entry for that kind.
template <class User>
auto* entryOf(User& user, int kind) {
    // Entries carry the item id of their pill, not the kind: kind 1 is stored as 91.
    const auto entry = std::ranges::find(user.xuewei, acupointPill(kind), &Acupoint::id);
    return entry == user.xuewei.end() ? nullptr : &*entry;
}

// The gate's trial counts as cleared once the best floor there reaches `kTopFloor`.
bool isOpen(const UserData& user, const AcupointUnlockRow& gate) {
    return user.floorRecord(static_cast<Area>(gate.extra), static_cast<Difficulty>(gate.mode)) >= kTopFloor;
}

}  // namespace

AcupointProgress acupointProgress(const UserData& user, int kind) {
    const auto steps = gamedata::getIndexedData(gamedata::data().acupointData, kind);
    const int top = static_cast<int>(steps.size());
    const Acupoint* entry = entryOf(user, kind);
    // The clamp keeps both lookups inside the table when the saved level is out of range. Level n
    // has taken step n - 1, counted from 0: at level 3, `current` is `steps[2]` and `next` is
    // `steps[3]`.
    const int level = entry ? std::clamp(entry->lv, 0, top) : 0;
    return {level, level > 0 ? steps[level - 1] : nullptr, level < top ? steps[level] : nullptr};
}

const AcupointUnlockRow& gateOf(const AcupointRow& step) {
    return gamedata::data().acupointUnlock.at(step.lv);
}

AcupointRaise raiseAcupoint(GameData& game, int kind) {
    const AcupointProgress progress = acupointProgress(game.user, kind);
    Acupoint* entry = entryOf(game.user, kind);
    // An acupoint without an entry in the save is refused like one at the top.
    if (!entry || !progress.next) return AcupointRaise::AtTheTop;

    const int pills = game.user.shopItemCount(acupointPill(kind));
    if (pills > 0 && !isOpen(game.user, gateOf(*progress.next))) return AcupointRaise::TierClosed;
    if (pills < progress.next->itemNum) return AcupointRaise::TooFewPills;

    // Counts from the clamped level, so a negative saved level becomes 1.
    entry->lv = progress.level + 1;
    game.reduceShopItem(acupointPill(kind), progress.next->itemNum);
    return AcupointRaise::Done;
}

std::optional<ConversionRefusal> checkConversion(const UserData& user, double yb, const PillConversion& order) {
    if (order.from == 0) return ConversionRefusal::NoSource;
    if (order.to == 0) return ConversionRefusal::NoTarget;
    if (order.from == order.to) return ConversionRefusal::SameKind;
    // An amount of 0 still needs one pill in stock here, so an empty stock is reported before the
    // missing amount. With a pill in hand, such an order is priced at 0 and ends as NoAmount.
    if (user.shopItemCount(acupointPill(order.from)) < std::max(order.amount, 1)) return ConversionRefusal::TooFewPills;
    if (yb < order.price()) return ConversionRefusal::TooLittleYb;
    if (order.amount == 0) return ConversionRefusal::NoAmount;
    return std::nullopt;
}

void convertPills(GameData& game, const PillConversion& order) {
    // While a reply is late, the pills it was ordered for may be spent.
    const int amount = std::min(order.amount, game.user.shopItemCount(acupointPill(order.from)));
    // An order for 10 with 6 pills left moves 6; with none left, nothing moves.
    if (amount <= 0) return;
    game.reduceShopItem(acupointPill(order.from), amount);
    game.addShopItem(acupointPill(order.to), amount);
}

}  // namespace tovrane
