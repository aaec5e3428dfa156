#include "model/rules/Pets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/player/GameData.h"

namespace tovrane {

std::optional<int> priceOfPetCell(int cell) {
    constexpr std::array<int, kMostPetCells - 1> kPrices{100, 500, 2000, 5000};
    if (cell < 2 || cell > kMostPetCells) return std::nullopt;
    return kPrices[cell - 2];
}

std::optional<PetCellOffer> nextPetCell(const UserData& user) {
    // A count below one, which no honest save holds, is offered the second cell.
    const int cell = std::max(user.get_cnt_petcell(), 1) + 1;
    const std::optional<int> price = priceOfPetCell(cell);
    if (!price) return std::nullopt;
    return PetCellOffer{cell, *price};
}

bool receivePetCell(GameData& game, int cell) {
    const int cells = game.user.get_cnt_petcell();
    if (cell <= cells || cell > kMostPetCells) return false;
    game.addPetCell(cell - cells);
    return true;
}

ItemList collectFinds(GameData& game, PetData& pet) {
    ItemList finds = std::exchange(pet.items, {});
    for (const ItemPtr& item : finds) {
        item->is_new = true;
        game.add_dict_item(*item);
        game.user.items.push_back(item);
    }
    return finds;
}

std::optional<Feeding> feedPet(GameData& game, RandomSource& random, PetData& pet, ItemPtr food) {
    if (food->is_precious || std::erase(game.user.items, food) == 0) return std::nullopt;
    return pet.set_params(random, std::move(food));
}

bool rotatePets(GameData& game) {
    if (game.pets.size() < 2) return false;
    std::ranges::rotate(game.pets, game.pets.begin() + 1);
    return true;
}

// Its own handle, so that a pet named by its place in the list is still the one taken out.
void releasePet(GameData& game, PetPtr pet) {  // NOLINT(performance-unnecessary-value-param)
    std::erase(game.pets, pet);
}

}  // namespace tovrane
