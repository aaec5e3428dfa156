/*
 * Builds one kit around each weapon at hand, compares the finished kits by appealOf, and only then
 * changes what the player wears. Selling scores each carried item by itself and reads only
 * user.items, so dressing first decides what is up for sale.
 */
#include "pacing/Wardrobe.h"

#include <algorithm>
#include <map>

#include "model/rules/Inventory.h"
#include "model/rules/Selling.h"
#include "pacing/Appraisal.h"

namespace tovrane::pacing {

namespace {

constexpr int kSparesPerSlot = 3;

/// Tries on each carried item in turn, keeping `weapon` in hand.
ItemList bestKitAround(const GameData& game, const ItemPtr& weapon) {
    ItemList kit = weapon ? wearing(game.user.equips, weapon) : game.user.equips;
    const auto barred = [&](const ItemPtr& item) { return item->pos == Slot::Shield && weapon && weapon->twohand; };
    // A worn shield goes before the first score, so that a two-handed weapon is judged without it;
    // the loop skips carried shields likewise.
    std::erase_if(kit, barred);

    double appeal = appealOf(game, kit);
    for (const ItemPtr& item : game.user.items) {
        if (item->isMaterial() || item->pos == Slot::Weapon || barred(item)) continue;
        const ItemList tried = wearing(kit, item);
        // A tie keeps the earlier kit. Each item is tried on the kit as improved so far, in a
        // single pass.
        if (const double triedAppeal = appealOf(game, tried); triedAppeal > appeal) {
            kit = tried;
            appeal = triedAppeal;
        }
    }
    return kit;
}

}  // namespace

void dress(GameData& game) {
    UserData& user = game.user;
    ItemList best = bestKitAround(game, user.equip_pos(Slot::Weapon));
    for (const ItemPtr& item : user.items) {
        if (item->pos != Slot::Weapon) continue;
        const ItemList kit = bestKitAround(game, item);
        if (appealOf(game, kit) > appealOf(game, best)) best = kit;
    }

    while (!user.equips.empty()) takeOffItem(user, user.equips.back());
    for (const ItemPtr& item : best) wearItem(user, item);
}

ItemList surplus(const GameData& game) {
    std::multimap<double, ItemPtr, std::greater<>> bestFirst;
    for (const ItemPtr& item : game.user.items) {
        if (!item->isMaterial()) bestFirst.emplace(appealOf(game, {item}), item);
    }

    ItemList rest;
    std::map<Slot, int> seen;
    for (const auto& [appeal, item] : bestFirst) {
        // Counted before it is compared: a slot's third item is kept, its fourth is listed.
        if (++seen[item->pos] > kSparesPerSlot) rest.push_back(item);
    }
    return rest;
}

void sellSurplus(GameData& game) {
    // The list is complete before the first sale, so selling cannot disturb a walk over
    // user.items.
    for (const ItemPtr& item : surplus(game)) sellItem(game, item);
}

}  // namespace tovrane::pacing
