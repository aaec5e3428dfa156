#pragma once

#include <memory>
#include <string>

#include "model/fighters/EnemyBattler.h"

namespace tovrane {

/// A pet's four bonds with the player, each from 0 to `kFull`.
struct Bonds {
    static constexpr double kFull = 10000;

    double trust = 0, depend = 0, like = 0, link = 0;
};

struct Feeding {
    Bonds changes;  ///< Before the bonds were held within their range.
    Bonds values;
};

/// A captured monster. It does not fight: it finds items, the better the stronger its bonds.
struct PetData : Bonds {
    static constexpr std::size_t kMostFinds = 10;

    std::string name;
    EnemyPtr battler;       ///< Its first item carries the pet's stats.
    EnemyPtr base_battler;  ///< What the pet has a taste for: `battler` itself until the game is next loaded.
    ItemList items;         ///< Found and not yet handed over.
    double drop_charge = 0;
    StoredJson unknownFields;

    void set_battler(const EnemyPtr& monster) { battler = base_battler = monster; }

    /// Feeds the pet: `food` absorbs the stat item and takes its place. The caller has taken it out of its list.
    Feeding set_params(RandomSource& random, ItemPtr food);

    /// Lets the pet search after a won duel. Gives the item it found and now holds, or null.
    ItemPtr check_drop(Context context);
};

using PetPtr = std::shared_ptr<PetData>;

}  // namespace tovrane
