/*
 * Runs a fight as a chain of scripts. `fadeInAndStart` leads to the banner in `start`, and that to
 * `proc`, which resolves one action, has `Battle` turn it into a script and appends a call to
 * itself. When the duel is finished no script is added, and `onWon` or `onLost` takes over; the
 * chain rests until `proc` is called again, as `resume` does. `onEnter` drives the animation
 * manager each frame, and without that no script would advance.
 */
#include "screens/battle/DuelView.h"

#include <algorithm>
#include <utility>

#include "core/Globals.h"
#include "core/animate/AnimateManager.h"
#include "core/animate/BattleTiming.h"
#include "core/animate/LeafPlayers.h"
#include "core/widgets/StatSheet.h"
#include "model/fighters/Duel.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/RunResult.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Stage.h"
#include "screens/battle/Battle.h"

namespace tovrane {
namespace {

/// From the centre: far enough to be off the screen.
constexpr double kBannerTravel = 800;
constexpr Size kSheetMargins{60, 30};
constexpr float kSheetWidth = 300;

}  // namespace

DuelView::DuelView()
    : GamePanel("ccs/BattleNode.csb"),
      chara_(find("chara").add<CharaFrame>()),
      enemy_(find("enemy").add<EnemyFrame>()),
      zoomback_(find<Sprite>("zoomback")),
      stats_(find("img_shuxing").add<StatSheet>("lbl_shuxing")) {
    // Invisible until `fadeInAndStart` runs.
    setOpacity(0);
    find("btn_shuxing").onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) showAttributes();
        // A cancelled touch counts as a release, or the sheet would stay open.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) find("tip_shuxing").hide();
    });
}

void DuelView::onEnter() {
    everyFrame([](double seconds) { mGameWorld->getAnimateManager().update(seconds); });
}

void DuelView::onExit() {
    mGameWorld->getAnimateManager().removeAll();
}

void DuelView::prepareStage(std::string_view scenery) {
    aborted_ = false;
    zoomback_.setPicture(scenery);
    zoomback_.setOpacity(kOpaque);
    chara_.reset(game().user.image, game().user.name);
    enemy_.gauge.setPercent(100);
    enemy_.img.setOpacity(kOpaque);
    enemy_.setOpacity(0);
}

void DuelView::fadeInAndStart() {
    run(act::sequence({act::fadeIn(timing::kFadeSeconds), act::call([this] { start(); })}));
}

void DuelView::start() {
    // One copy serves the whole opening, so a change of speed during the banner does not alter its
    // later parts.
    const double speed = speed_rate_;
    Node& banner = find("sp_start");
    // The banner starts at 800, and two moves of -800 bring it to the centre and then out at -800.
    banner.setX(kBannerTravel);
    banner.run(act::sequence({
        act::show(),
        act::moveBy(timing::kBannerMoveSeconds * speed, {-kBannerTravel, 0}, Ease::ExponentialOut),
        act::delay(timing::kBannerStaySeconds * speed),
        act::moveBy(timing::kBannerMoveSeconds * speed, {-kBannerTravel, 0}, Ease::ExponentialIn),
        act::hide(),
        act::delay(timing::kBannerGoneSeconds * speed),
        act::call([this, speed] { enemy_.run(act::fadeIn(timing::kFadeSeconds * speed)); }),
        act::delay(2 * timing::kFadeSeconds * speed),
        act::call([this] { proc(); }),
    }));
}

void DuelView::proc() {
    // No script is added on this path, so the chain stops here.
    if (!allGenuine(game().user.equips)) return showTip("检测到装备数据异常");

    Duel& duel = battle();
    // An abort takes effect only here, between two actions: with no hp left the duel counts as
    // lost.
    if (aborted_) duel.chara.set_hp(0);
    if (duel.get_finished()) return duel.get_win() ? onWon() : onLost();

    // The action is resolved in the duel before any of it is shown, so the model is ahead of the
    // screen while the script plays.
    const auto script = Battle{chara_, enemy_}.script(duel.proc(context().random), speed_rate_);
    script->addPlayer(call([this] { proc(); }));
    play(script);
}

void DuelView::resume() {
    // Were the flag left set, `proc` would take the healed hero's hp away again.
    aborted_ = false;
    chara_.gauge.setPercent(battle().chara.hpPercent());
    proc();
}

void DuelView::play(PlayerPtr script) {
    mGameWorld->getAnimateManager().addPlayer("battle", std::move(script));
}

PlayerPtr DuelView::call(std::function<void()> callback) {
    // The wrapper matters because a script can outlast the view that its callback captures.
    return make<CallbackPlayer>(whileAlive(std::move(callback)));
}

void DuelView::showAttributes() {
    stats_.showLines(
        game().user.get_explain(context().tables, mGameWorld->getServer().xiulianLevel(), battle().chara.lv),
        {kSheetWidth, screenSize().height - kSheetMargins.height});

    // It stands on its button; a long sheet moves down, and its rows close up if it would still not fit.
    Node& sheet = find("img_shuxing");
    const Size size{stats_.size().width + kSheetMargins.width, stats_.size().height + kSheetMargins.height};
    sheet.setSize(size);
    stats_.setPosition(kSheetMargins.center());
    sheet.setY(0);
    // The top edge is measured with the sheet at 0, hence the reset just before. On a screen 640
    // high, a top at 700 gives min(0, -60), so the sheet moves down by 60; a top at 500 leaves it
    // at 0.
    sheet.setY(std::min(0.0F, screenSize().height - sheet.toWorld({0, size.height}).y));
    find("tip_shuxing").show();
}

// Searches the whole tree below the host, but does not test the host itself.
bool holdsBattle(const Node& host) {
    return std::ranges::any_of(host.children(), [](const std::shared_ptr<Node>& child) {
        return dynamic_cast<const DuelView*>(child.get()) || holdsBattle(*child);
    });
}

void addBattleBackdrop(Node& host, std::string_view picture) {
    auto& backdrop = host.add<LayoutNode>("ccs/BattleBackdropNode.csb");
    backdrop.setPicture("bg", picture);
    backdrop.centerOnScreen();
}

}  // namespace tovrane
