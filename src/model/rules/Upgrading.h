#pragma once

#include <optional>
#include <variant>

#include "model/items/EquipItem.h"
#include "model/rules/Payment.h"

// Merging, forging and blessing. Each changes its item in place; a refusal changes nothing. The coins must cover the
// full price even where a discount then lowers it. An item that fails its check is charged for and counted all the
// same, and comes out unchanged.
namespace tovrane {

struct UserData;

enum class UpgradeRefusal { Immortal, Material, TooFewCoins };

/// Why the item can never be forged, blessed or be the main item of a merge.
std::optional<UpgradeRefusal> unfitForUpgrade(const EquipItem& item);

/// What a merge is made of. The two are never the same item; either is null until it is chosen.
struct MergePair {
    ItemPtr main;
    ItemPtr material;

    bool complete() const { return main && material; }
    /// Before any discount.
    double price() const;
    /// What a merge that succeeds makes of the main item; null while incomplete, and for a tampered item.
    ItemPtr preview() const;
};

struct MergeOutcome {
    double paid = 0;
    /// A merge that fails costs its coins and its material all the same. A success leaves a main item that fails its
    /// check as it was.
    bool succeeded = false;
};

std::variant<MergeOutcome, UpgradeRefusal> mergeItems(GameData& game, Context context, const MergePair& pair,
                                                      Discount discount);

/// A copy of the item as the next forging leaves it.
ItemPtr forgePreview(const UserData& user, const EquipItem& item);
/// A forging is priced by its result.
double forgePrice(const UserData& user, const EquipItem& item);
/// Gives the coins paid.
std::variant<double, UpgradeRefusal> forgeItem(GameData& game, EquipItem& item);

/// Before any discount.
double blessingPrice(const UserData& user, const EquipItem& item);
/// Gives the coins paid.
std::variant<double, UpgradeRefusal> blessItem(GameData& game, RandomSource& random, EquipItem& item,
                                               Discount discount);

}  // namespace tovrane
