#pragma once

#include <string>
#include <string_view>

#include "core/GamePanel.h"
#include "screens/battle/FighterFrames.h"

namespace tovrane {

struct Duel;
class StatSheet;

/// What every battle shows: the two fighters, the opening banner and the hero's stat sheet.
///
/// A fight is one chain: each action's script ends by asking for the next, so it advances as fast as it is shown.
/// While the view is in the scene it drives the animation manager, and its players go when it does.
class DuelView : public GamePanel {
public:
    /// Fades the view in, plays the opening and starts the fight. Follows each set-up.
    void fadeInAndStart();

protected:
    /// The controls that only a climb of many floors needs start hidden; `btn_abort` is left to be wired.
    DuelView();

    /// The fight being shown. The derived view owns it.
    virtual Duel& battle() = 0;
    virtual void onWon() = 0;
    /// Also after an abort, and when both fighters fell.
    virtual void onLost() = 0;

    /// Sets the scenery and the hero for a new fight, and hides the opponent until the opening. Needs `game()`.
    void prepareStage(std::string_view scenery);
    /// The next action, or the duel's outcome.
    void proc();
    /// The hero falls once the action on the screen has played.
    void abort() { aborted_ = true; }
    /// Goes on with a lost duel whose hero has been healed.
    void resume();

    /// Starts a script beside those that are playing.
    static void play(PlayerPtr script);
    /// A piece of a script that calls back, unless this view has gone.
    PlayerPtr call(std::function<void()> callback);

    CharaFrame& chara_;
    EnemyFrame& enemy_;
    Sprite& zoomback_;
    /// The factor on every duration: smaller is faster. A change applies to the scripts built after it.
    double speed_rate_ = 1;

    void onEnter() override;
    void onExit() override;

private:
    void start();
    void showAttributes();

    StatSheet& stats_;

    bool aborted_ = false;
};

/// Whether a duel view lies anywhere below that node.
bool holdsBattle(const Node& host);

/// Fills the screen behind a duel view with that picture. Nothing further back is drawn or touched.
void addBattleBackdrop(Node& host, std::string_view picture);

}  // namespace tovrane
