/*
 * Plays one run by the game's rules without a screen, and adds up the seconds that the screen
 * would have taken. Each floor is a duel, its kill, and a way out or up. A clear, a retreat or a
 * loss ends the loop, and summary() turns its result into a Climb. The run is played on the game
 * passed in, so a rehearsal needs a copy.
 */
#include "pacing/Climb.h"

#include "model/player/SerData.h"
#include "model/rules/Run.h"
#include "pacing/BattleTime.h"

namespace tovrane::pacing {

namespace {

/// A duel still open after this many actions is a stalemate, and the player aborts the run.
constexpr int kMostActions = 600;
constexpr double kBadlyHurtPercent = 40;

class Climber {
public:
    Climber(GameData& game, Context context, Trial trial)
        : user_(game.user),
          random_(context.random),
          run_(game, account_, context, trial.extra, trial.mode),
          time_{run_.isTutorial() ? BattleTime::kTutorial : BattleTime::kFastest} {}

    Climb play(int turnBackAt) {
        seconds_ = time_.opening();
        while (winDuel()) {
            run_.bookKill();
            seconds_ += time_.kill();

            const FloorTransition::Next next = run_.leaveFloor().next;
            if (next != FloorTransition::Next::Floor) {
                // Noted before the choice to go on, so that a later loss still tells where going
                // home was possible. With exits on floors 10 and 20 and a death on 23, it is 20.
                lastExit_ = user_.floor;
                if (next == FloorTransition::Next::Clear) return summary(run_.clear());
                // With `turnBackAt` 15 and those exits, the hero leaves after 20, or after 10 if
                // below 40 % HP there.
                if (user_.floor >= turnBackAt || badlyHurt()) return summary(run_.retreat());
            }
            run_.enterNextFloor();
            seconds_ += time_.floorChange();
        }
        return summary(run_.lose());
    }

private:
    bool winDuel() {
        Duel& duel = run_.battle();
        for (int action = 0; action < kMostActions && !duel.get_finished(); ++action) {
            // proc() advances the duel by one action, and the steps it returns are what the time
            // is reckoned from.
            seconds_ += time_.action(duel.proc(random_));
        }
        return duel.get_win();
    }

    bool badlyHurt() { return run_.battle().chara.hpPercent() < kBadlyHurtPercent; }

    Climb summary(const RunResult& result) const {
        return {result.kind == RunResult::Kind::Loss, result.floor, lastExit_, result.gold, seconds_};
    }

    const UserData& user_;
    RandomSource& random_;
    // Declared before run_, which is built with it. run_ in turn comes before time_, whose speed
    // depends on whether the run is the tutorial.
    SerData account_;
    Run run_;
    BattleTime time_;
    int lastExit_ = 0;
    double seconds_ = 0;
};

}  // namespace

Climb climb(GameData& game, Context context, Trial trial, int turnBackAt) {
    return Climber(game, context, trial).play(turnBackAt);
}

}  // namespace tovrane::pacing
