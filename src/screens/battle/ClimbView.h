#pragma once

#include "model/rules/KillRewards.h"
#include "screens/battle/DuelView.h"

namespace tovrane {

/// A duel view for one monster after another: it adds the floor and coin counters, the speed buttons, the rewards of
/// a kill and the way to the next floor.
class ClimbView : public DuelView {
protected:
    /// Takes up the speed that was last chosen.
    ClimbView();

    /// `prepareStage`, the counters and the first monster. Needs `game()` and `battle()`.
    void prepareClimb(std::string_view scenery);
    /// Takes the choice of speed away from the player, without changing the remembered one.
    void fixSpeed(double speed_rate);

    /// Shows a kill that has been booked, then changes to the monster now in `battle()` and calls `onEnemyDie`.
    void showKill(const KillRewards& rewards);
    virtual void onEnemyDie() = 0;
    /// Once the floor has been raised: brings its monster on and goes on with the fight.
    void appearEnemy();

private:
    void showFloor();
    void showMonster();
    void toggleSpeed(int step);
    void applySpeedStep();

    void tossChest(double drift);
    void tossPotion(const KillRewards::Potion& potion);
    void celebrateLevel();
    /// The two bounces of a tossed thing, and the rest after them.
    PlayerPtr bounce(Node& thing, double drift) const;
    PlayerPtr fadeIn(Node& node) const;
    PlayerPtr fadeOut(Node& node) const;
    PlayerPtr fill(ProgressBar& bar, double percent) const;
    PlayerPtr pause() const;
};

}  // namespace tovrane
