#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/Context.h"
#include "model/StoredJson.h"
#include "model/Trial.h"
#include "model/items/Element.h"

namespace tovrane {

/// Where an item is worn. A material is never worn.
enum class Slot { Weapon, Shield, Upper, Lower, Accessory, Material };

struct EquipItem;
struct EquipRow;

/// Items have identity: a cell, a tooltip and a fighter all refer to the very item that the player's list holds.
using ItemPtr = std::shared_ptr<EquipItem>;
using ItemList = std::vector<ItemPtr>;

/// Names one numeric attribute, as in `&EquipItem::damage`.
using ItemStat = double EquipItem::*;

/// Where a random item comes from; every member improves or changes the odds.
struct ItemOrigin {
    int rank = 1;   ///< The tier, 1 to 6.
    int extra = 0;  ///< The trial area's number. A pet's find can name one beyond the last area.
    bool pet = false;
    int lottery = 0;  ///< 1 for a premium draw.
    Difficulty mode = Difficulty::Normal;
};

/// A piece of equipment or a crafting material; also what carries a monster's stats.
/// A digest over its values tells an item that only the game has changed from one that was tampered with.
struct EquipItem {
#define ITEM_FIELD(Type, name, initial, rule) Type name = initial;
#include "model/items/ItemFields.def"

    StoredJson unknownFields;

    bool operator==(const EquipItem&) const = default;

    bool isMaterial() const {
        return pos == Slot::Material;
    }
    bool isImmortal() const {
        return perfect == 1;
    }
    ItemPtr clone() const {
        return std::make_shared<EquipItem>(*this);
    }

    // Making items.

    /// Not stamped.
    static EquipItem fromRow(const EquipRow& row);
    /// `num` separate, stamped items of equipment row `id`.
    static ItemList fetchEquipById(const TempData& tables, int id, int num = 1);
    /// Stamped, without badge or seal.
    static ItemPtr get_rand(Context context, const ItemOrigin& origin);

    // The digest.

    std::string getEquipSecret() const;
    /// Stamps the item: its present values count as genuine from now on.
    void resetSecret();
    /// Whether the next check stamps the item instead of judging it: it has no digest yet, or it is sealed.
    bool isStampedByCheck() const {
        return secret.empty() || !seal.empty();
    }
    /// True means valid, whatever the name suggests. An invalid item is barred from battles, upgrades and uploads.
    bool checkInvalid();

    // Upgrades. Each changes nothing and gives false when an item fails its check; prices are the caller's matter.

    /// Absorbs `other`, which the caller then takes out of its list.
    bool mixture(EquipItem& other);
    /// Multiplies the attributes by `factor`. A material forge (`cailiao`) does not count as an upgrade.
    bool forge(double factor, bool cailiao = false);
    /// Adds one random bonus, `level` times over.
    bool enchant(RandomSource& random, int level);
    /// Gives a fresh drop its small chance of a seal. The caller stamps the item afterwards.
    void set_seal(RandomSource& random, int floor, Area extra);

    // Prices in coins, before any discount.

    double get_sell_price() const;
    double get_mix_price() const;
    double get_forge_price(int forgeLevel) const;
    double get_enchant_price(int enchantLevel) const;

    // Texts.

    /// One line for each attribute that is not zero, then an empty line.
    std::string getProp() const;
    /// Where it is worn, whether it takes both hands, and its tier.
    std::vector<std::string> kindWords() const;
    /// What it sells for and what it adds to the price of a merge.
    std::vector<std::string> priceWords() const;
    /// The whole tooltip.
    std::string get_explain() const;
};

/// The resistances in the order of `kElements`.
inline constexpr std::array<ItemStat, kElements.size()> kResistances{
    &EquipItem::resist1, &EquipItem::resist2, &EquipItem::resist3, &EquipItem::resist4, &EquipItem::resist5};

/// Independent copies of the items.
ItemList deepCopy(const ItemList& items);

/// How the digest, merging and forging treat a field.
enum class FieldRule {
    Label,   ///< Outside the digest.
    Mark,    ///< Digested as false, so that it can change freely.
    Whole,   ///< Scaled by merging and forging, then rounded.
    Real,    ///< Scaled by merging and forging.
    Either,  ///< A merge sets it when either item has it.
    Own,     ///< Digested; left alone unless an operation has a rule for this very field.
};

/// Calls `visit(name, member, rule)` for each field in order; `rule` can be tested with `if constexpr`.
template <class Visitor>
void forEachItemField(Visitor&& visit) {
#define ITEM_FIELD(Type, name, initial, rule) \
    visit(#name, &EquipItem::name, std::integral_constant<FieldRule, FieldRule::rule>{});
#include "model/items/ItemFields.def"
}

}  // namespace tovrane
