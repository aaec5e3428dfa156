#pragma once

#include <optional>

#include "model/player/PetData.h"

namespace tovrane {

struct GameData;
struct UserData;

inline constexpr int kMostPetCells = 5;

/// The price in premium currency of the cell that makes `cell` cells; nothing for one beyond the last.
std::optional<int> priceOfPetCell(int cell);
struct PetCellOffer {
    int cell;  ///< The number of cells that buying it makes.
    int price;
};
/// The next cell for sale; nothing once all are owned.
std::optional<PetCellOffer> nextPetCell(const UserData& user);

/// Books the cell that makes `cell` cells, which the service has charged for. False, changing nothing, for a cell
/// that is owned already or beyond the last: an order repeated while its reply was late is booked once.
bool receivePetCell(GameData& game, int cell);

/// Moves what the pet has found to the carried items, whatever room there is, and returns it.
ItemList collectFinds(GameData& game, PetData& pet);

/// Gives the pet a carried item. Nothing happens with one that is locked or not carried.
std::optional<Feeding> feedPet(GameData& game, RandomSource& random, PetData& pet, ItemPtr food);

/// Sends the active pet to the end of the list. False when there is no other to take its place.
bool rotatePets(GameData& game);

void releasePet(GameData& game, PetPtr pet);

}  // namespace tovrane
