#include "pacing/Scout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/rules/Sweep.h"
#include "model/rules/Unlocks.h"
#include "pacing/Appraisal.h"

namespace tovrane::pacing {

namespace {

/// The change of strength after which the player thinks again.
constexpr double kNoticeable = 0.2;

bool isOpen(const GameData& game, Trial trial) {
    if (trial.mode != Difficulty::Normal) return isMastered(game, trial.extra);
    switch (trial.extra) {
        case Area::Dungeon: return isUnlocked(game, Feature::Dungeon);
        case Area::Arena: return isUnlocked(game, Feature::Arena);
        case Area::Chaos: return isUnlocked(game, Feature::Chaos);
        case Area::Tower: break;
    }
    return true;
}

int countOpenStages(const GameData& game) {
    return static_cast<int>(
        std::ranges::count_if(kStages, [&](const Stage& stage) { return isOpen(game, stage.trial); }));
}

/// A risk that is taken once, for a first clear, may be larger than one that is taken run after run.
Caution forOneRun(Caution caution) {
    // A handicap of 0.6 becomes 0.2. The rehearsals and the losses borne stay the same.
    caution.handicap /= 3;
    return caution;
}

// Holds just what is copied here: no pets, no coins. The list of equipment is its own, so the
// burden does not show up in the real game, but the other items are shared with it.
GameData standIn(const GameData& game, double handicap) {
    GameData copy;
    copy.user.max_floor = game.user.max_floor;
    copy.user.equips = game.user.equips;
    EquipItem& burden = *copy.user.equips.emplace_back(std::make_shared<EquipItem>());
    // The handicap is worn as one more item with negative rates: 0.6 takes 0.6 off both.
    burden.max_hp_rate = burden.damage_rate = -handicap;
    return copy;
}

}  // namespace

bool hasCleared(const GameData& game, const Stage& stage) {
    return game.user.floorRecord(stage.trial.extra, stage.trial.mode) >= kTopFloor;
}

Outing Scout::plan(const GameData& game, Caution caution) {
    survey(game, caution);

    std::size_t best = 0;
    const auto loot = [&](std::size_t stage) { return reach_[stage] * kStages[stage].lootPerFloor; };
    for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
        // The first such stage in the order of kStages wins, whatever the loot elsewhere.
        if (clearable_[stage] && !hasCleared(game, kStages[stage])) return {kStages[stage].trial, kTopFloor};
        // Floor 15 of the dungeon is worth 45 and beats floor 40 of the tower, worth 40. On a tie
        // the earlier stage stays, and if nothing is in reach it is the tower, with the first exit
        // taken.
        if (loot(stage) > loot(best)) best = stage;
    }
    return {kStages[best].trial, reach_[best]};
}

void Scout::survey(const GameData& game, Caution caution) {
    const double strength = strengthOf(game.user.equips);
    const int openStages = countOpenStages(game);
    // The initial caution has no rehearsals and so equals none of the three presets, which makes
    // the first call go through.
    if (std::abs(strength - strength_) < kNoticeable && caution == caution_ && openStages == openStages_) return;

    const bool onlyGrew = strength >= strength_ && caution == caution_;
    for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
        // A stronger hero under the same caution cannot reach beyond the top, so the old findings
        // stand.
        if (onlyGrew && reach_[stage] == kTopFloor) continue;
        const Trial trial = kStages[stage].trial;
        const bool open = isOpen(game, trial);
        reach_[stage] = open ? reachIn(game, trial, caution) : 0;
        // The tests for an open and uncleared stage come first, as they spare the second set of
        // rehearsals.
        clearable_[stage] =
            open && !hasCleared(game, kStages[stage]) && reachIn(game, trial, forOneRun(caution)) == kTopFloor;
    }
    // Updated after a real survey alone, so small gains add up: two of 0.15 make 0.3 and bring on
    // the next one.
    strength_ = strength;
    caution_ = caution;
    openStages_ = openStages;
}

int Scout::reachIn(const GameData& game, Trial trial, Caution caution) {
    std::multiset<int> exits;
    int reach = kTopFloor;
    for (int rehearsal = 0; rehearsal < caution.rehearsals && reach > 0; ++rehearsal) {
        GameData copy = standIn(game, caution.handicap);
        exits.insert(climb(copy, {random_, tables_}, trial, reach).lastExit);
        // The set is sorted, so this skips the worst exits that may be borne. With one loss borne,
        // exits of 20, 35 and 50 give 35. Further exits can lower this figure but not raise it, so
        // the next rehearsal need not climb beyond it, and at 0 the loop ends.
        if (std::ssize(exits) > caution.lossesBorne) reach = *std::next(exits.begin(), caution.lossesBorne);
    }
    return reach;
}

}  // namespace tovrane::pacing
