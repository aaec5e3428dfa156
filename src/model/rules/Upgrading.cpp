/*
 * Merging, forging and blessing follow one pattern: work out the full price, let `refusalFor` turn
 * away an unfit item or a short purse, spend the coins, change the item, then raise the counter
 * and the daily task. Previews apply the same change to a clone, so they show the result without
 * touching the item.
 */
#include "model/rules/Upgrading.h"

#include "base/Failure.h"
#include "model/Draws.h"
#include "model/player/GameData.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

// An item that fails its check is not refused: it is charged for, and left as it was by the upgrade itself.
std::optional<UpgradeRefusal> refusalFor(GameData& game, const EquipItem& item, double fullPrice) {
    // Fitness is tested before coins, so an immortal item is reported as such even to a player who
    // could not pay.
    if (const auto unfit = unfitForUpgrade(item)) return unfit;
    if (!canAfford(game, fullPrice)) return UpgradeRefusal::TooFewCoins;
    return std::nullopt;
}

/// Only a true material can spoil a merge.
bool drawMergeSuccess(Context context, const EquipItem& material) {
    constexpr int kRateWithoutRow = 50;
    // Any other item merges without a draw, so it takes nothing from the random source.
    if (!material.isMaterial()) return true;
    // A rate of 50 succeeds on draws below 50. A material whose id is not positive is not looked
    // up in the table and gets the fixed rate.
    const int rate = material.id > 0 ? context.tables.getEquipById(material.id).successrate : kRateWithoutRow;
    return drawModulo(context.random, 100) < rate;
}

}  // namespace

std::optional<UpgradeRefusal> unfitForUpgrade(const EquipItem& item) {
    if (item.isImmortal()) return UpgradeRefusal::Immortal;
    if (item.isMaterial()) return UpgradeRefusal::Material;
    return std::nullopt;
}

double MergePair::price() const {
    // An unfilled place counts as 0, so a price is available while the pair is still being chosen.
    return (main ? main->get_mix_price() : 0) + (material ? material->get_mix_price() : 0);
}

ItemPtr MergePair::preview() const {
    if (!complete()) return nullptr;
    ItemPtr merged = main->clone();
    return merged->mixture(*material) ? merged : nullptr;
}

std::variant<MergeOutcome, UpgradeRefusal> mergeItems(GameData& game, Context context, const MergePair& pair,
                                                      Discount discount) {
    require(pair.complete() && pair.main != pair.material, "a merge needs two different items");
    // The material is tested for immortality alone. `unfitForUpgrade` would also refuse true
    // materials, which are allowed in this place.
    if (pair.material->isImmortal()) return UpgradeRefusal::Immortal;
    if (const auto refusal = refusalFor(game, *pair.main, pair.price())) return *refusal;

    // Price and luck are settled before anything changes, because a successful merge works on the
    // main item from which the price is read.
    const MergeOutcome outcome{discount.appliedTo(pair.price()), drawMergeSuccess(context, *pair.material)};
    UserData& user = game.user;
    // Both lists are searched, whichever holds the material. The pair keeps its own pointer, so
    // the item can still be read below.
    require(std::erase(user.items, pair.material) + std::erase(user.equips, pair.material) > 0,
            "the material of a merge must be carried or worn");
    spendCoins(game, outcome.paid);
    if (outcome.succeeded) pair.main->mixture(*pair.material);
    ++user.mix_cnt;
    user.addDailyTask(DailyTaskKind::Merge);
    return outcome;
}

ItemPtr forgePreview(const UserData& user, const EquipItem& item) {
    ItemPtr forged = item.clone();
    forged->forge(user.get_cnt_forge());
    return forged;
}

double forgePrice(const UserData& user, const EquipItem& item) {
    return forgePreview(user, item)->get_forge_price(user.level_forge);
}

std::variant<double, UpgradeRefusal> forgeItem(GameData& game, EquipItem& item) {
    // The price comes from a forged copy, so it must be taken before `forge` runs. Taken
    // afterwards, it would be that of the following step.
    const double price = forgePrice(game.user, item);
    if (const auto refusal = refusalFor(game, item, price)) return *refusal;

    spendCoins(game, price);
    item.forge(game.user.get_cnt_forge());
    ++game.user.forge_cnt;
    game.user.addDailyTask(DailyTaskKind::Forge);
    return price;
}

double blessingPrice(const UserData& user, const EquipItem& item) {
    return item.get_enchant_price(user.level_enchant);
}

std::variant<double, UpgradeRefusal> blessItem(GameData& game, RandomSource& random, EquipItem& item,
                                               Discount discount) {
    const double fullPrice = blessingPrice(game.user, item);
    if (const auto refusal = refusalFor(game, item, fullPrice)) return *refusal;

    const double price = discount.appliedTo(fullPrice);
    spendCoins(game, price);
    item.enchant(random, game.user.get_cnt_enchant());
    ++game.user.enchant_cnt;
    game.user.addDailyTask(DailyTaskKind::Enchant);
    return price;
}

}  // namespace tovrane
