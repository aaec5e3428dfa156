/*
 * Simulates a player from a new game on, one run after another. Each round chooses a trial, plays
 * it with climb(), notes what was reached for the first time, and then puts the finds into the kit
 * and the pets. game_ carries the progress from round to round, and now_ counts the runs and the
 * simulated hours, not real time.
 */
#include "pacing/Career.h"

#include <algorithm>

#include "base/Log.h"
#include "model/rules/Pets.h"
#include "pacing/PetCare.h"
#include "pacing/Wardrobe.h"
#include "pacing/Workshop.h"

namespace tovrane::pacing {

namespace {

constexpr double kSecondsPerHour = 3600;
/// With this many gems in it, the weapon would take hours to replace.
constexpr int kGemsOfAnHeirloom = 10;
constexpr int kUpgradesWorthKeeping = 5;

class Player {
public:
    // The inverted seed gives the scout draws of its own, so rehearsing does not shift those of
    // the real runs.
    Player(const TempData& tables, std::uint64_t seed)
        : random_(seed), context_{random_, tables}, scout_(tables, ~seed) {}

    Career play(double mostHours) {
        const auto cleared = [&](const Stage& stage) { return hasCleared(game_, stage); };
        // The hours are looked at between runs, so the last run may end somewhat past the limit.
        while (now_.hours < mostHours && !std::ranges::all_of(kStages, cleared)) {
            goOut();
            noteMilestones();
            tendItems();
        }
        return career_;
    }

private:
    // Gems outweigh upgrades. Below ten gems, the upgrades of all worn items are summed: 3 on one
    // and 2 on another make 5, which is enough for more care.
    Caution caution() const {
        if (gemsSet_ >= kGemsOfAnHeirloom) return kGemsAtStake;
        int upgrades = 0;
        for (const ItemPtr& item : game_.user.equips) upgrades += item->mix_num;
        return upgrades >= kUpgradesWorthKeeping ? kUpgradesAtStake : kNothingToLose;
    }

    void goOut() {
        // A newcomer knows no monster yet, and climbs on as long as the hero looks well.
        const bool newcomer = game_.user.max_floor < kEarlyFloor;
        // With the top floor as the place to turn back, a newcomer goes home early only when badly
        // hurt. The trial is left at its default, the normal tower.
        const Outing outing = newcomer ? Outing{.turnBackAt = kTopFloor} : scout_.plan(game_, caution());
        // Built before the climb, so the log shows the stats with which the hero set out.
        const CharaBattler hero(game_.user.equips);
        const Climb run = climb(game_, context_, outing.trial, outing.turnBackAt);

        if (++now_.runs == 1) career_.firstRunFloor = run.floor;
        // A run of 340 s and the 20 s in menus add 0.1 h.
        now_.hours += (run.seconds + kMenuSecondsPerRun) / kSecondsPerHour;
        income_ = std::max(income_, run.coins);
        logging::info(
            "run {} at {:.2f} h: {} HP, {} damage, {} speed, {} gems, {} pets, {} coins; area {}/{}, {} on floor {}",
            now_.runs, now_.hours, hero.get_hp_max(), hero.get_damage(), hero.get_speed(), gemsSet_, game_.pets.size(),
            game_.user.gold, number(outing.trial.extra), number(outing.trial.mode), run.lost ? "lost" : "home",
            run.floor);
        // Follows the log line, which thus still tells how many gems were at stake.
        if (run.lost) gemsSet_ = 0;
    }

    void noteMilestones() {
        const auto note = [&](Milestone& milestone, bool reached) {
            // An unreached milestone is infinite, so the first run to reach it is stored. If that
            // was run 7, run 8 no longer compares as smaller.
            if (reached && now_.runs < milestone.runs) milestone = now_;
        };
        note(career_.earlyFloor, game_.user.max_floor >= kEarlyFloor);
        for (std::size_t stage = 0; stage < kStages.size(); ++stage) {
            note(career_.clears[stage], hasCleared(game_, kStages[stage]));
        }
    }

    // Dressing comes first, so that gems and upgrades go into the kit that will be worn. The pets
    // eat from the surplus, so selling it has to wait until they are fed.
    void tendItems() {
        for (const PetPtr& pet : game_.pets) collectFinds(game_, *pet);
        dress(game_);
        gemsSet_ += setGems(game_, context_);
        upgradeKit(game_, context_, income_);
        for (const PetPtr& pet : game_.pets) raisePet(game_, random_, *pet);
        sellSurplus(game_);
    }

    GameData game_;
    SeededRandom random_;
    Context context_;
    Scout scout_;

    Career career_;
    // Starts from zero explicitly, as the defaults are infinite and would stay so however much is
    // added.
    Milestone now_{0, 0};
    double income_ = 0;  ///< The coins of the best run so far.
    int gemsSet_ = 0;    ///< Since the last loss.
};

}  // namespace

Career playCareer(const TempData& tables, std::uint64_t seed, double mostHours) {
    return Player(tables, seed).play(mostHours);
}

}  // namespace tovrane::pacing
