/*
 * Every move goes through transfer, so an item leaves one list before it joins another. Storing
 * and taking back pass a capacity test first; wearing and taking off do not.
 */
#include "model/rules/Inventory.h"

#include <utility>

#include "base/Failure.h"
#include "model/player/UserData.h"

namespace tovrane {
namespace {

void transfer(ItemPtr item, ItemList& from, ItemList& to) {
    require(std::erase(from, item) > 0, "an item was taken from a list that does not hold it");
    to.push_back(std::move(item));
}

bool transferIfRoom(ItemPtr item, ItemList& from, ItemList& to, int capacity) {
    if (std::ssize(to) >= capacity) return false;
    transfer(std::move(item), from, to);
    return true;
}

}  // namespace

std::variant<ItemPtr, WearRefusal> wearItem(UserData& user, ItemPtr item) {
    if (item->pos == Slot::Shield && user.twohand()) return WearRefusal::ShieldWithTwoHander;
    if (item->twohand && user.equip_pos(Slot::Shield)) return WearRefusal::TwoHanderWithShield;
    if (item->isMaterial()) return WearRefusal::Material;

    // Looked up before the new item joins the worn list, or the slot could give back the new one.
    ItemPtr replaced = user.equip_pos(item->pos);
    transfer(std::move(item), user.items, user.equips);
    // The new item has already left the carried list, so an exchange ends with as many carried
    // items as before, even with full cells.
    if (replaced) takeOffItem(user, replaced);
    return replaced;
}

void takeOffItem(UserData& user, ItemPtr item) {
    transfer(std::move(item), user.equips, user.items);
}

bool storeItem(UserData& user, ItemPtr item) {
    return transferIfRoom(std::move(item), user.items, user.warehouses, user.get_cnt_warehouse());
}

bool takeBackItem(UserData& user, ItemPtr item) {
    return transferIfRoom(std::move(item), user.warehouses, user.items, user.get_cnt_equipcell());
}

// Items in the warehouse keep their badge.
void reset_item_isnew(UserData& user) {
    for (const ItemPtr& item : user.items) item->is_new = false;
    for (const ItemPtr& item : user.equips) item->is_new = false;
}

}  // namespace tovrane
