/*
 * Fills a game with a large, varied state: items are worked on one by one, then put in the
 * player's list and the dictionary, and pets follow from the same random stream.
 */
#pragma once

#include "base/RandomSource.h"
#include "model/player/GameData.h"
#include "support/TestTables.h"

namespace tovrane {

inline ItemPtr wellUsedItem(Context context) {
    const ItemOrigin origin{.rank = 6, .extra = context.random.integer(0, 3), .mode = Difficulty::Hard};
    ItemPtr item = EquipItem::get_rand(context, origin);
    ItemPtr added = EquipItem::get_rand(context, origin);
    item->seal = "天";
    added->seal = context.random.real() < 0.5 ? "龙" : "";
    added->resetSecret();
    item->mixture(*added);
    for (int round = 0; round < 5; ++round) {
        // The factor runs from 1.1 to just under 1.35: a draw of 0.6 gives 1.25.
        item->forge(1.1 + context.random.real() / 4);
        item->enchant(context.random, 7);
    }
    if (context.random.real() < 0.1) item->seal = "星";
    // The seal was assigned straight to the field, so the digest is renewed last, after all
    // changes.
    item->resetSecret();
    return item;
}

/// Gives the player 300 forged, merged and sealed items, well-fed pets and some of everything else.
inline void playToTheLateGame(GameData& game) {
    // A fixed seed builds the same game each time; one draw more or fewer shifts everything made
    // after it.
    SeededRandom random(1);
    const Context context{random, testTables()};
    game.user.name = "侠客";
    game.user.avg_floor = 200.0 / 3;
    game.user.achievement[3] = {{ClaimState::Claimed}, {ClaimState::Claimable}};
    game.user.addDailyTask(DailyTaskKind::Merge);
    game.addGold(123456789012345);
    game.addForgeLevel(25);
    game.addShopItem(kRevivePill, 3);
    game.owed_acupoint_fights = {2, 5};
    game.owed_ladder_fight = OwedLadderFight{.rank = 812, .uid = 7};
    for (int i = 0; i < 300; ++i) game.add_dict_item(*game.user.items.emplace_back(wellUsedItem(context)));
    for (int floor : {10, 33, 77}) {
        // The reference is to the shared pet, so it stays good when the list of pets grows.
        PetData& pet = *game.pets.emplace_back(std::make_shared<PetData>());
        pet.set_battler(EnemyBattler::get_rand(context, floor, Area::Tower, kTopFloor, Difficulty::Normal));
        pet.set_params(random, wellUsedItem(context));
        for (int duel = 0; duel < 100; ++duel) pet.check_drop(context);
        game.add_dict_enemy(*pet.battler);
    }
}

}  // namespace tovrane
