#include "pacing/PetCare.h"

#include "model/rules/Pets.h"
#include "pacing/Wardrobe.h"

namespace tovrane::pacing {

namespace {

constexpr double kFondEnough = 0.3;
constexpr double kCloseEnough = 0.08;

/// From 0 to 1: the three bonds that grow without a care for the food's strength.
double fondness(const Bonds& bonds) {
    return bonds.depend / Bonds::kFull * bonds.like / Bonds::kFull * bonds.link / Bonds::kFull;
}

/// Tried on copies. Only which way the bonds move is read, and no draw decides that.
Bonds reaction(PetData pet, const EquipItem& food) {
    SeededRandom anyDraws(0);
    pet.battler = std::make_shared<EnemyBattler>(*pet.battler);
    pet.battler->equips = deepCopy(pet.battler->equips);
    return pet.set_params(anyDraws, food.clone()).changes;
}

}  // namespace

void raisePet(GameData& game, RandomSource& random, PetData& pet) {
    for (const ItemPtr& food : surplus(game)) {
        if (fondness(pet) * pet.trust / Bonds::kFull >= kCloseEnough) return;
        const Bonds moves = reaction(pet, *food);
        const bool welcome = fondness(pet) < kFondEnough ? moves.depend > 0 : moves.trust > 0;
        if (welcome) feedPet(game, random, pet, food);
    }
}

}  // namespace tovrane::pacing
