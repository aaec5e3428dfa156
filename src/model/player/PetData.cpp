#include "model/player/PetData.h"

#include <algorithm>

#include "base/Log.h"
#include "model/Draws.h"

namespace tovrane {
namespace {

using Item = EquipItem;
using Bond = double Bonds::*;

// A step moves a bond by about one such part of its distance to full.
constexpr double kSmallStep = 200;
constexpr double kLargeStep = 100;
/// The share of its trust that a pet loses over food that does not make it stronger.
constexpr double kDisappointment = 0.2;

constexpr double kMostChargePerDuel = 0.1;
constexpr double kTiersAtFullBonds = 80;
constexpr double kBestFindTier = 6;

/// Calls `taste` with each attribute that a pet notices in its food.
void forEachFlavour(auto&& taste) {
    [&](auto... member) { (taste(member), ...); }(
        &Item::damage, &Item::damage_rate, &Item::shield, &Item::armor, &Item::dmglimit, &Item::spike, &Item::spikerate,
        &Item::resist1, &Item::resist2, &Item::resist3, &Item::resist4, &Item::resist5, &Item::resistdebuff, &Item::hit,
        &Item::avoid, &Item::counter, &Item::crit_rate, &Item::crit_dmg_rate, &Item::crit_red, &Item::element,
        &Item::poison, &Item::stun, &Item::paralyze, &Item::blind, &Item::fear, &Item::slow, &Item::dmg_break,
        &Item::armor_break, &Item::speed_break, &Item::hp_drain, &Item::hp_defeat, &Item::max_hp, &Item::max_hp_rate,
        &Item::auto_heal, &Item::heal_rate, &Item::exp_up, &Item::gold_up, &Item::drop_up, &Item::speed);
}

/// Moves a pet's bonds and keeps the sum of the moves.
struct Mood {
    Bonds& bonds;
    RandomSource& random;
    Bonds changes = {};

    double step(Bond bond, double parts) { return drawSpread(random) * (Bonds::kFull - bonds.*bond) / parts; }
    void raise(Bond bond, double parts) { move(bond, step(bond, parts)); }
    void lower(Bond bond, double parts) { move(bond, -step(bond, parts)); }
    void move(Bond bond, double amount) {
        bonds.*bond += amount;
        changes.*bond += amount;
    }
};

/// Gives the factor by which the pet grows: infinite when it gains an attribute that it did not have.
double digest(Mood& mood, const Item& food, const Item& before, const Item& favourite) {
    double growth = 1;
    forEachFlavour([&](auto member) {
        const auto value = static_cast<double>(food.*member);
        const bool liked = static_cast<double>(favourite.*member) > 0;
        if (value > 0) {
            growth *= value / static_cast<double>(before.*member);
            if (liked) mood.raise(&Bonds::like, kSmallStep);
        } else if (value < 0) {
            mood.raise(&Bonds::depend, kSmallStep);
            if (liked) mood.lower(&Bonds::like, kSmallStep);
        }
    });
    if (food.ignorearmor) growth *= 1.1;
    if (food.ignoreresist) growth *= 1.5;
    if (food.twohand) growth *= 1.1;
    return growth;
}

int findTier(const Bonds& bonds) {
    constexpr double kFull = Bonds::kFull;
    const double closeness = bonds.trust / kFull * (bonds.depend / kFull) * (bonds.like / kFull) * (bonds.link / kFull);
    return static_cast<int>(std::max(1.0, std::min(closeness * kTiersAtFullBonds, kBestFindTier)));
}

}  // namespace

Feeding PetData::set_params(RandomSource& random, ItemPtr food) {
    ItemPtr& statItem = battler->equips.front();
    food->mixture(*statItem);

    Mood mood{*this, random};
    const double growth = digest(mood, *food, *statItem, *base_battler->equips.front());
    if (growth > 1) {
        mood.raise(&Bonds::trust, kLargeStep);
        if (growth > 2) mood.raise(&Bonds::trust, kLargeStep);
    } else {
        mood.move(&Bonds::trust, -trust * kDisappointment);
    }
    mood.raise(&Bonds::link, kLargeStep);
    for (double* bond : {&trust, &depend, &like, &link}) *bond = std::clamp(*bond, 0.0, kFull);

    statItem = std::move(food);
    return {mood.changes, mood.bonds};
}

ItemPtr PetData::check_drop(Context context) {
    drop_charge += kMostChargePerDuel * context.random.real();
    if (drop_charge <= 1) return nullptr;
    drop_charge = 0;
    if (items.size() >= kMostFinds) return nullptr;

    const int tier = findTier(*this);
    ItemPtr found = Item::get_rand(context, {.rank = tier, .extra = context.random.integer(1, tier), .pet = true});
    found->is_new = true;
    items.push_back(found);
    logging::debug("the pet found {}", found->name);
    return found;
}

}  // namespace tovrane
