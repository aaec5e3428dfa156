/*
 * Spends the player's coins on the worn items. Upgrades are picked one at a time: every affordable
 * merge and forging is previewed, the one with the most gain for its price is carried out, and the
 * search starts again on the changed kit. Small change is spent only once that search finds
 * nothing.
 */
#include "pacing/Workshop.h"

#include "model/rules/Facilities.h"
#include "model/rules/Unlocks.h"
#include "model/rules/Upgrading.h"
#include "pacing/Appraisal.h"

namespace tovrane::pacing {

namespace {

/// Less appeal than this is not worth making an item dearer for.
constexpr double kLeastGain = 0.03;
/// The share of the purse that is spent without a second thought.
constexpr double kSmallChange = 0.05;

struct Upgrade {
    ItemPtr item;
    ItemPtr material;  ///< Null for a forging.
    double gainPerCoin = 0;
};

bool mayUpgrade(const EquipItem& item, double income) {
    // Only weapons are held to the income: at an income of 400, a weapon with a mix price of 400
    // may still be upgraded, one at 401 may not.
    return !unfitForUpgrade(item) && (item.pos != Slot::Weapon || item.get_mix_price() <= income);
}

/// Judged by the previews that the screens show. Its item is null when nothing is worth its price.
Upgrade bestUpgrade(const GameData& game, double income) {
    const UserData& user = game.user;
    const double appeal = appealOf(game, user.equips);
    Upgrade best;
    const auto consider = [&](const ItemPtr& item, const ItemPtr& material, const ItemPtr& result, double price) {
        // A two-handed result is passed over while a shield is worn, whatever its gain.
        if (result->twohand && user.equip_pos(Slot::Shield)) return;
        const double gain = appealOf(game, wearing(user.equips, result)) - appeal;
        // The gain must reach the floor by itself, then the ratio decides: 0.06 for 300 coins
        // (0.0002 a coin) beats 0.10 for 1,000 (0.0001). On a tie the first one found stays.
        if (gain >= kLeastGain && gain / price > best.gainPerCoin) best = {item, material, gain / price};
    };

    for (const ItemPtr& item : user.equips) {
        if (!mayUpgrade(*item, income)) continue;
        for (const ItemPtr& material : user.items) {
            const MergePair pair{item, material};
            if (unfitForUpgrade(*material) || pair.price() > user.gold) continue;
            consider(item, material, pair.preview(), pair.price());
        }
        if (const double price = forgePrice(user, *item); price <= user.gold && isUnlocked(game, Feature::Forge)) {
            consider(item, nullptr, forgePreview(user, *item), price);
        }
    }
    return best;
}

void spendSmallChange(GameData& game, RandomSource& random) {
    const UserData& user = game.user;
    // Reads the gold anew at each call, so the limit follows the purse between purchases. With
    // 1,000 coins, a price of 50 passes and 51 does not.
    const auto isSmall = [&](double price) { return price <= kSmallChange * user.gold; };

    if (isUnlocked(game, Feature::Forge) && isSmall(nextLevelPrice(user, Facility::Forge))) {
        buyLevel(game, Facility::Forge);
    }
    if (!isUnlocked(game, Feature::Blessing)) return;
    if (isSmall(nextLevelPrice(user, Facility::Blessing))) buyLevel(game, Facility::Blessing);
    for (const ItemPtr& item : user.equips) {
        if (item->pos != Slot::Weapon && isSmall(blessingPrice(user, *item))) blessItem(game, random, *item, {});
    }
}

}  // namespace

int setGems(GameData& game, Context context) {
    const ItemPtr weapon = game.user.equip_pos(Slot::Weapon);
    int set = 0;
    // Walks a copy of the list, since merging may take gems out of user.items.
    for (const ItemPtr& gem : ItemList(game.user.items)) {
        if (!weapon || !gem->isMaterial()) continue;
        const auto result = mergeItems(game, context, {weapon, gem}, {});
        // A result that holds no MergeOutcome counts as nothing, and the loop goes on to the next
        // gem.
        if (const auto* outcome = std::get_if<MergeOutcome>(&result)) set += outcome->succeeded;
    }
    return set;
}

void upgradeKit(GameData& game, Context context, double income) {
    // Chosen afresh after each upgrade, because gold, materials and the kit's appeal may all have
    // changed. A null item ends the loop.
    for (Upgrade next = bestUpgrade(game, income); next.item; next = bestUpgrade(game, income)) {
        if (next.material) {
            mergeItems(game, context, {next.item, next.material}, {});
        } else {
            forgeItem(game, *next.item);
        }
    }
    spendSmallChange(game, context.random);
}

}  // namespace tovrane::pacing
