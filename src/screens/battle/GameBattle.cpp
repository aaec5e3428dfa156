/*
 * Runs each climb through the `Run` kept in `run_`: `init` builds it, and the handlers ask it what
 * has happened and then show the answer. A kill is booked in `onWon`; when the enemy is gone,
 * `onEnemyDie` leaves the floor and follows the transition to another floor, the offer to retreat
 * or the cleared ending. Loss, retreat and clear all hand the run's result to `result_`. `init`
 * has to come first, because the fight's steps dereference `run_` unchecked.
 */
#include "screens/battle/GameBattle.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/SoundManager.h"
#include "core/animate/BattleTiming.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "model/rules/Unlocks.h"
#include "screens/battle/GameResult.h"

namespace tovrane {
namespace {

constexpr double kResultFadeSeconds = 0.3;

std::string badgeOf(Area extra, Difficulty mode) {
    // Both tables are indexed by the enum's number, so their order has to follow the enums. Area 1
    // with difficulty 2 gives `image/battlemode/dl-hh.png`.
    constexpr std::array<const char*, kAreaCount> kAreas = {"100", "dl", "jjc", "hd"};
    constexpr std::array<const char*, kDifficultyCount> kModes = {"n", "h", "hh"};
    return fmt::format("image/battlemode/{}-{}.png", kAreas[number(extra)], kModes[number(mode)]);
}

void changeMusic(FloorTransition::Music music) {
    switch (music) {
        case FloorTransition::Music::Unchanged: return;
        case FloorTransition::Music::Battle: return playMusic("battle");
        case FloorTransition::Music::Boss: return playMusic("boss");
        case FloorTransition::Music::LastBoss: return playMusic("lastboss");
    }
}

void advertiseUnlessPrivileged() {
    if (mSerData->data.tequan == Privilege::None) nativeShell::showInterstitial();
}

}  // namespace

GameBattle::GameBattle() : result_(add<GameResult>()) {
    find("sp_mode").show();
    wireAbort();
    // The two buttons answer `offerRetreat`. Until one is tapped the old floor has been left but
    // the next one not entered.
    find("btn_jixu").onTap([this] {
        find("dlg_listen").hide();
        climbOn();
    });
    find("btn_chetui").onTap([this] {
        find("dlg_listen").hide();
        retreat();
    });
}

void GameBattle::wireAbort() {
    Node& hint = find("tip_abort");
    // The callback goes to `mUIManager` and captures `this` and `hint`, hence `whileAlive`:
    // neither may be touched once this screen is gone.
    const auto confirmed = whileAlive([this, &hint] {
        abort();
        hint.hide();
    });
    utility::setButtonClickEvent(find("btn_abort"), [confirmed] { mUIManager->showCommonTip(confirmed); },
                                 {.longFunc = [&hint] { hint.show(); }, .cancelFunc = [&hint] { hint.hide(); }});
}

void GameBattle::init(GameData& gData, Area extra, Difficulty mode) {
    GamePanel::init(gData);
    result_.init(gData);
    // `emplace` destroys the previous run, so a `Duel&` obtained earlier from `battle()` is
    // invalid from here on.
    run_.emplace(gData, *mSerData, context(), extra, mode);
    prepareClimb(extra == Area::Chaos ? "image/stage2.jpg" : "image/stage1.jpg");
    setPicture("sp_mode", badgeOf(extra, mode));

    if (!run_->isTutorial()) return;
    find("btn_shuxing").hide();
    find("btn_abort").hide();
    fixSpeed(timing::kTutorialSpeed);
}

void GameBattle::reliveChara() {
    run_->revive();
    resume();
}

void GameBattle::onWon() {
    const RunKill kill = run_->bookKill();
    // Room is checked after the booking, so the tip speaks of the bag as the kill left it.
    if (kill.drop && !hasRoomForDrops(game())) showTip("身上物品满了。");
    showKill(kill.rewards);
    if (kill.petFind) showTip(fmt::format("你的魔物获得【{}】", kill.petFind->name));
    if (kill.captured) {
        playEffect("God_sword1");
        play(enemy_.announceCapture(speed_rate_));
    }
}

void GameBattle::onEnemyDie() {
    const FloorTransition transition = run_->leaveFloor();
    // The music changes before the branch, so the next floor's track already plays while the
    // retreat is being offered.
    changeMusic(transition.music);
    switch (transition.next) {
        case FloorTransition::Next::Floor: return climbOn();
        case FloorTransition::Next::RetreatOffer: return offerRetreat();
        case FloorTransition::Next::Clear: return clear();
    }
}

void GameBattle::offerRetreat() {
    // The player decides with the next monster in sight.
    enemy_.img.setOpacity(kOpaque);
    // Only the picture is filled up here; the run enters the floor in `climbOn`, if the player
    // goes on.
    enemy_.gauge.setPercent(100);
    find("dlg_listen").show();
}

void GameBattle::climbOn() {
    // The run moves first, so that `appearEnemy` finds the new floor's enemy.
    run_->enterNextFloor();
    appearEnemy();
}

void GameBattle::onLost() {
    // Only this fade follows the battle speed: at a `speed_rate_` of 0.5 it takes 0.15 seconds,
    // while retreat and clear take the full 0.3.
    result_.open(run_->lose(), kResultFadeSeconds * speed_rate_);
    advertiseUnlessPrivileged();
}

void GameBattle::retreat() {
    advertiseUnlessPrivileged();
    mGameWorld->getSoundMgr().stopBackgroundMusic();
    result_.open(run_->retreat(), kResultFadeSeconds);
}

void GameBattle::clear() {
    mGameWorld->getSoundMgr().stopBackgroundMusic();
    result_.open(run_->clear(), kResultFadeSeconds);
}

}  // namespace tovrane
