/*
 * Turns a game into that of an advanced player by filling its records, purse, bag and pets. Items
 * come from a helper that drops, seals and upgrades them, drawing from the context's random
 * source.
 */
#include "support/Veteran.h"

#include "base/RandomSource.h"
#include "model/player/GameData.h"

namespace tovrane {

namespace {

ItemPtr seasonedItem(Context context) {
    RandomSource& random = context.random;
    const auto drop = [&] {
        return EquipItem::get_rand(context, {.rank = random.integer(1, 6), .extra = random.integer(0, 3)});
    };
    const ItemPtr item = drop();
    item->set_seal(random, kTopFloor, Area::Chaos);
    item->resetSecret();
    // These keep their seal and fresh digest, but get no upgrades.
    if (item->isMaterial() || item->isImmortal()) return item;
    for (int upgrades = random.integer(0, 3); upgrades > 0; --upgrades) {
        item->mixture(*drop());
        item->forge(1.1);
        item->enchant(random, 1);
    }
    return item;
}

}  // namespace

void makeVeteran(GameData& game, Context context, int carried) {
    UserData& user = game.user;
    game.tutorial_ended = true;
    user.name = "云游子";
    for (const Area area : {Area::Tower, Area::Dungeon, Area::Arena, Area::Chaos}) {
        user.floorRecord(area, Difficulty::Normal) = kTopFloor;
    }
    user.normal_clear_cnt = user.extra_clear_cnt = user.castle_clear_cnt = 1;
    user.defeat_monster = user.forge_cnt = user.mix_cnt = 5000;
    game.addGold(5e7);
    for (const int pill : {kRevivePill, kRegretPill}) game.addShopItem(pill, 3);
    for (int type = 1; type <= kAcupointCount; ++type) game.addShopItem(acupointPill(type), 200);

    while (user.get_cnt_equipcell() <= carried) game.addEquipCell(1);
    // Only the bag counts towards carried; worn items come on top. With carried at 5 there are at
    // least 6 cells by now, so the count of cells stays above that of carried items.
    while (std::ssize(user.items) < carried) {
        const ItemPtr item = seasonedItem(context);
        // An item is worn only while its place is free; the next one for that place goes to the
        // bag.
        const bool wearable = !item->isMaterial() && !item->twohand && !user.equip_pos(item->pos);
        (wearable ? user.equips : user.items).push_back(item);
    }

    const auto pet = std::make_shared<PetData>();
    pet->set_battler(EnemyBattler::get_rand(context, 1, Area::Tower, kTopFloor, Difficulty::Normal));
    pet->name = pet->battler->name;
    game.pets = {pet};
}

}  // namespace tovrane
