#pragma once

#include <variant>

#include "model/items/EquipItem.h"

// Moving items between the worn, carried and stored lists. An item joins its new list at the end; one that is not in
// the list it is to leave is a `Failure`.
namespace tovrane {

struct UserData;

enum class WearRefusal { ShieldWithTwoHander, TwoHanderWithShield, Material };

/// Gives the item that had to make way, now carried, or null.
std::variant<ItemPtr, WearRefusal> wearItem(UserData& user, ItemPtr item);
/// Allowed even when the cells are full.
void takeOffItem(UserData& user, ItemPtr item);

/// Both give false, and move nothing, when there is no room on the other side.
bool storeItem(UserData& user, ItemPtr item);
bool takeBackItem(UserData& user, ItemPtr item);

/// Takes the "new" badge off every carried and worn item.
void reset_item_isnew(UserData& user);

}  // namespace tovrane
