#pragma once

#include <optional>

#include "model/player/PetData.h"

namespace tovrane {

struct GameData;
struct UserData;

inline constexpr int kMostPetCells = 5;

/// The next cell's price in premium currency; nothing once all are owned.
std::optional<int> petCellPrice(const UserData& user);

/// Moves what the pet has found to the carried items, whatever room there is, and returns it.
ItemList collectFinds(GameData& game, PetData& pet);

/// Gives the pet a carried item. Nothing happens with one that is locked or not carried.
std::optional<Feeding> feedPet(GameData& game, RandomSource& random, PetData& pet, ItemPtr food);

/// Sends the active pet to the end of the list. False when there is no other to take its place.
bool rotatePets(GameData& game);

void releasePet(GameData& game, PetPtr pet);

}  // namespace tovrane
