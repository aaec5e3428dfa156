/*
 * Shows the rewards of a kill and the passage to the next monster. `showKill` starts several
 * scripts side by side; the last of them fades the old monster out, puts the next one in its place
 * and calls `onEnemyDie`. `appearEnemy` then zooms through the scenery, brings the monster in and
 * calls `proc`, which takes up the chain of actions again. Durations are multiplied by
 * `speed_rate_` while a script is being built, so a tap on a speed button leaves scripts already
 * playing as they are.
 */
#include "screens/battle/ClimbView.h"

#include <array>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/animate/BattleTiming.h"
#include "core/animate/LeafPlayers.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

using Move = CharaAnimatePlayer::Key;

constexpr double kZoomScale = 3;
// The second hop is a quarter as high as the first.
constexpr std::array kBounceHeights = {100.0, 25.0};

// The values of `curSpeedSelect`.
constexpr int kNormalStep = 0;
constexpr int kSecondStep = 1;
constexpr int kFastestStep = 2;

constexpr const char* kGlowAnimation = "speedbtnEffAnim";

void loadGlow() {
    constexpr int kFrames = 11;
    Resources& resources = Stage::current().resources();
    resources.loadSheet("effects/speedbtnEff");
    // Eleven frames of 1/11 second each make one round of the glow last a second.
    resources.addAnimation(kGlowAnimation, resources.makeAnimation("speedbtnEff%d.png", kFrames, 1.0 / kFrames));
}

void light(Sprite& button, bool lit) {
    button.setPicture(lit ? "ui/button_jade_small.png" : "ui/button_ink_small.png");
    // The old glow goes first in either case, so lighting a lit button again does not stack a
    // second one.
    if (Node* glow = button.tryFind("glow")) glow->removeFromParent();
    if (lit) utility::addLoopingEffect(button, kGlowAnimation).setName("glow");
}

bool ownsSecondSpeed() {
    // This `speed_rate` is a set of flags in the player's data, not the factor `speed_rate_` of
    // the view. Bit 0 grants the second speed: 1 and 3 have it, 2 does not.
    return (mSerData->data.speed_rate & 1) != 0;
}

// Returns a tossed thing to the origin of its parent, so that the next toss does not start where
// this one ended.
PlayerPtr putBack(Node& thing) {
    return make<PropPlayer>()->setProp(thing, Vec2{});
}

}  // namespace

ClimbView::ClimbView() {
    for (const char* control : {"sp_gold", "sp_floor", "speeds"}) find(control).show();
    find("lbl_auto").hide();
    showCoinsIn("lbl_gold");

    onClick("btn_speed", [this] {
        // Tested before the toggle, so it shows only when the player leaves the normal speed, not
        // on the way back.
        if (mSerData->data.curSpeedSelect == kNormalStep) nativeShell::showSpeedInterstitial();
        toggleSpeed(kFastestStep);
    });
    onClick("btn_speed1",
            [this] { ownsSecondSpeed() ? toggleSpeed(kSecondStep) : showTip("领取6次新手大礼可获得！"); });
    loadGlow();
    applySpeedStep();
}

void ClimbView::toggleSpeed(int step) {
    int& chosen = mSerData->data.curSpeedSelect;
    // Any step but the normal one goes back to normal, whichever button was tapped. With step 1
    // chosen, a tap on `btn_speed` gives 0, and only the next tap gives 2.
    chosen = chosen == kNormalStep ? step : kNormalStep;
    applySpeedStep();
}

void ClimbView::applySpeedStep() {
    const int step = mSerData->data.curSpeedSelect;
    // The step is an index into the table of rates, so the step constants and the table have to
    // agree.
    speed_rate_ = timing::kSpeedRates.at(step);
    light(find<Sprite>("btn_speed1"), step == kSecondStep);
    light(find<Sprite>("btn_speed"), step == kFastestStep);
}

void ClimbView::fixSpeed(double speed_rate) {
    speed_rate_ = speed_rate;
    // With the buttons hidden, no tap can reach `applySpeedStep` and overwrite the fixed rate.
    find("speeds").hide();
    find("lbl_auto").show();
}

void ClimbView::prepareClimb(std::string_view scenery) {
    prepareStage(scenery);
    showFloor();
    showMonster();
}

void ClimbView::showFloor() {
    setText("txt_floor", std::to_string(game().user.floor));
}

void ClimbView::showMonster() {
    const EnemyBattler& monster = *battle().enemy;
    enemy_.setOpponent(fmt::format("image/monster/{}.png", monster.image), monster.name);
}

void ClimbView::showKill(const KillRewards& rewards) {
    const CharaBattler& hero = battle().chara;
    if (rewards.chestDrift) tossChest(*rewards.chestDrift);
    // The two branches keep the experience bar to one script: after a level-up `celebrateLevel`
    // fills it to the top and then to what is left over.
    if (rewards.levelUp) {
        celebrateLevel();
    } else {
        play(fill(chara_.exp_gauge, hero.get_exp()));
    }
    if (rewards.potion) tossPotion(*rewards.potion);
    refreshCounters();
    if (rewards.killHeal) {
        playEffect("powerup05");
        play(together({chara_.flash(kHealColor, speed_rate_), chara_.healed(*rewards.killHeal, speed_rate_)}));
    }
    play(fill(chara_.gauge, hero.hpPercent()));
    // `battle()` already holds the next monster here, so the picture and name may change only once
    // the old one has faded out.
    play(inSequence({fadeOut(enemy_.img), call([this] { showMonster(); }), pause(), call([this] { onEnemyDie(); })}));
}

void ClimbView::appearEnemy() {
    using Key = PropPlayer::Key;
    const double zoom = timing::kZoomSeconds * speed_rate_;
    showFloor();
    // The scenery grows to three times its size while it fades, and its scale is reset while it
    // cannot be seen. It stays transparent until the next call makes it opaque again. The gauge is
    // refilled before `proc`, so the new monster starts with a full bar.
    play(inSequence({
        make<PropPlayer>()->setProp(enemy_.img, Key::alpha, 0),
        make<PropPlayer>()->setProp(zoomback_, Key::alpha, kOpaque),
        together({make<QuadOutPlayer>()->setPlayData(zoomback_, zoom, QuadOutPlayer::Key::scaleXY, kZoomScale),
                  make<CharaAnimatePlayer>()->setPlayData(zoomback_, zoom, Move::fadeOut)}),
        make<PropPlayer>()->setProp(zoomback_, Key::scaleXY, 1),
        fadeIn(enemy_.img),
        fill(enemy_.gauge, 100),
        call([this] { proc(); }),
    }));
}

void ClimbView::tossChest(double drift) {
    playEffect("reflection");
    Node& chest = find("img_treasure");
    // `putBack` comes after the fade, so the jump back to the start is not seen.
    play(inSequence({bounce(chest, drift), fadeOut(chest), putBack(chest)}));
}

void ClimbView::tossPotion(const KillRewards::Potion& potion) {
    playEffect("powerup05");
    Node& flask = find("img_lifepot");
    play(inSequence({
        bounce(flask, potion.drift),
        chara_.tint(kHealColor),
        together({fadeOut(flask), chara_.flash(kHealColor, speed_rate_), chara_.healed(potion.heal, speed_rate_)}),
        putBack(flask),
    }));
}

void ClimbView::celebrateLevel() {
    const CharaBattler& hero = battle().chara;
    chara_.setLevel(hero.lv);
    playEffect("Surprise");
    Node& caption = find("lbl_lvup");
    // The bar is set to 100 first, so the gain reads as a full bar that then moves to the
    // experience of the new level.
    play(inSequence({
        chara_.effect(kLevelUpEffect, speed_rate_),
        make<PropPlayer>()->setProp(chara_.exp_gauge, PropPlayer::Key::barwidth, 100),
        fadeIn(caption),
        pause(),
        together({fill(chara_.gauge, 100), fadeOut(caption), fill(chara_.exp_gauge, hero.get_exp())}),
    }));
}

// Each hop is a beat up and a beat down, and the drift is applied in all four beats. A drift of 10
// therefore ends 40 to the side, after peaks of 100 and 25, at the starting height. The fade-in
// runs during the first beat.
PlayerPtr ClimbView::bounce(Node& thing, double drift) const {
    const auto move = [&](Move key, double distance) {
        return make<CharaAnimatePlayer>()->setPlayData(thing, timing::kBeatSeconds * speed_rate_, key, distance);
    };
    const auto hops = inSequence({});
    for (const double height : kBounceHeights) {
        hops->addPlayer(together({move(Move::moveX, drift), move(Move::circOutY, height)}));
        hops->addPlayer(together({move(Move::moveX, drift), move(Move::circInY, -height)}));
    }
    hops->addPlayer(pause());
    return together({fadeIn(thing), hops});
}

PlayerPtr ClimbView::fadeIn(Node& node) const {
    return make<CharaAnimatePlayer>()->setPlayData(node, timing::kBeatSeconds * speed_rate_, Move::fadeIn);
}

PlayerPtr ClimbView::fadeOut(Node& node) const {
    return make<CharaAnimatePlayer>()->setPlayData(node, timing::kBeatSeconds * speed_rate_, Move::fadeOut);
}

PlayerPtr ClimbView::fill(ProgressBar& bar, double percent) const {
    return make<CharaAnimatePlayer>()->setPlayData(bar, timing::kBeatSeconds * speed_rate_, Move::barwidth, percent);
}

PlayerPtr ClimbView::pause() const {
    return make<DelayPlayer>()->setDelayTime(timing::kClimbPauseSeconds * speed_rate_);
}

}  // namespace tovrane
