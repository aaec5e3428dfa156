/*
 * Pairs each guarded value of the player's record with a keyed digest of its text: a change made
 * here first checks the old digest and then stamps a new one. A value that disagrees with its
 * digest goes back to its fallback, and the change asked for is dropped. Guard holds this logic
 * once for all the values, and the UserData methods mostly pass on to it.
 */
#include <algorithm>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "base/Signing.h"
#include "model/player/UserData.h"

namespace tovrane {
namespace {

/// A value of the player's record, the field that holds its digest, and what it becomes when the two disagree.
template <class Value>
struct Guard {
    Value UserData::*value;
    std::string UserData::*secret;
    Value fallback;

    void stamp(UserData& user) const { user.*secret = UserData::getSecret(user.*value); }

    bool check(UserData& user) const {
        // An empty digest passes, and the stamp below fills it in.
        const bool intact = (user.*secret).empty() || user.*secret == UserData::getSecret(user.*value);
        if (!intact) user.*value = fallback;
        // The fallback is stamped as well, so a mismatch is reported once and the next check
        // passes.
        stamp(user);
        return intact;
    }

    void add(UserData& user, Value amount) const {
        // If gold does not match, adding 50 leaves 0, not 50.
        if (!check(user)) return;
        user.*value += amount;
        stamp(user);
    }
};

constexpr Guard<double> kGold{&UserData::gold, &UserData::goldSecret, 0};
constexpr Guard<int> kEquipCell{&UserData::level_equipcell, &UserData::equipcellSecret, 1};
constexpr Guard<int> kWarehouse{&UserData::level_warehouse, &UserData::warehouselevelSecret, 1};
constexpr Guard<int> kForge{&UserData::level_forge, &UserData::forgelevelSecret, 1};
constexpr Guard<int> kEnchant{&UserData::level_enchant, &UserData::enchantlevelSecret, 1};
constexpr Guard<int> kPetCell{&UserData::level_petcell, &UserData::petcellSecret, 1};
constexpr Guard<int> kBagCell{&UserData::level_bagcell, &UserData::bagcellSecret, 1};
const Guard<std::vector<ConsumableStack>> kConsumables{&UserData::shop_items, &UserData::shopItemSecret, {}};

}  // namespace

// The levels come through here too, converted from int to double.
std::string UserData::getSecret(double value) {
    return keyedDigest(numberText(value));
}

std::string UserData::getSecret(const std::vector<ConsumableStack>& stacks) {
    // Saves hold digests of this very text, so its form must never change.
    std::string entries;
    // The order of the stacks is part of the text: 2 of id 7, then 1 of id 9, give
    // [{"cnt":2,"id":7},{"cnt":1,"id":9}]. No stacks give [].
    for (const ConsumableStack& stack : stacks) {
        entries += fmt::format(R"({}{{"cnt":{},"id":{}}})", entries.empty() ? "" : ",", stack.cnt, stack.id);
    }
    return keyedDigest('[' + entries + ']');
}

bool UserData::checkGold() {
    return kGold.check(*this);
}
bool UserData::checkEquipCell() {
    return kEquipCell.check(*this);
}
bool UserData::checkWarehouseLevel() {
    return kWarehouse.check(*this);
}
bool UserData::checkForgeLevel() {
    return kForge.check(*this);
}
bool UserData::checkEnchantLevel() {
    return kEnchant.check(*this);
}
bool UserData::checkPetCell() {
    return kPetCell.check(*this);
}
bool UserData::checkBagCell() {
    return kBagCell.check(*this);
}
bool UserData::checkShopItem() {
    return kConsumables.check(*this);
}

void UserData::addAndCheckGold(double amount) {
    kGold.add(*this, amount);
}
void UserData::addAndChekEquipCell(int levels) {
    kEquipCell.add(*this, levels);
}
void UserData::addAndCheckWarehouseLevel(int levels) {
    kWarehouse.add(*this, levels);
}
void UserData::addAndCheckForgeLevel(int levels) {
    kForge.add(*this, levels);
}
void UserData::addAndCheckEnchantLevel(int levels) {
    kEnchant.add(*this, levels);
}
void UserData::addAndCheckPetCell(int cells) {
    kPetCell.add(*this, cells);
}
void UserData::addAndCheckBagCell(int levels) {
    kBagCell.add(*this, levels);
}

void UserData::changeShopItemNum(int id, int count) {
    if (!checkShopItem()) return;
    auto stack = std::ranges::find(shop_items, id, &ConsumableStack::id);
    // A missing stack starts at 0, so taking from one that is not there ends below zero and the
    // new entry is erased again.
    if (stack == shop_items.end()) stack = shop_items.insert(stack, {id, 0});
    stack->cnt += count;
    if (stack->cnt <= 0) shop_items.erase(stack);
    // The digest covers the whole list, so an erase needs a new one as much as a changed count
    // does.
    kConsumables.stamp(*this);
}

// Stamps without a check: whatever the values are now becomes what later checks compare with.
void UserData::stampGuardedValues() {
    kGold.stamp(*this);
    for (const Guard<int>& level : {kEquipCell, kWarehouse, kForge, kEnchant, kPetCell, kBagCell}) level.stamp(*this);
    kConsumables.stamp(*this);
}

}  // namespace tovrane
