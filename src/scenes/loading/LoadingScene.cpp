/*
 * Loads the animation sheets in the background, polls until all have arrived, registers the
 * animations and sends the player on. The load callbacks only raise a counter, which checkProgress
 * reads on a schedule. A player whose tutorial has ended goes to the hub; another is led through
 * two story pages and a name entry into a first battle. Both ways set up the game template just
 * before they navigate.
 */
#include "scenes/loading/LoadingScene.h"

#include <array>
#include <set>

#include <fmt/core.h>

#include "base/Log.h"
#include "core/Globals.h"
#include "core/Navigator.h"
#include "core/dialogs/DlgRename.h"
#include "core/widgets/ItemCells.h"
#include "model/save/FileCache.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Layout.h"
#include "scenes/loading/CachedAnimations.h"
#include "tables/CheckData.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

constexpr double kPollSeconds = 0.1;
constexpr double kPauseAfterLoading = 0.5;
// Serves both as the length of a line's fade and as the gap between lines, so one line is fully
// there when the next begins.
constexpr double kSecondsPerLine = 1.5;
// The page must hold lines named txt1 up to this number, since `tell` looks each of them up.
constexpr int kFirstPageLines = 5;
constexpr int kSecondPageLines = 8;

/// The screens that a player opens first, and the result of a sweep, would otherwise stutter as they first open.
constexpr std::array kLayoutsAhead{"ccs/EquipNode.csb", "ccs/ItemNode.csb", "ccs/EquipTipNode.csb",
                                   "ccs/SelectModeNode.csb", "ccs/SweepResultNode.csb"};

/// The game does not wait for these.
void loadItemScreensAhead() {
    Resources& resources = Stage::current().resources();
    // A set, because layouts and equipment rows can share a picture, which then is asked for once.
    std::set<std::string> pictures;
    for (const char* layout : kLayoutsAhead)
        std::ranges::copy(picturesOfLayout(layout), std::inserter(pictures, pictures.end()));
    for (const EquipRow& row : gamedata::data().equip) pictures.insert(iconOf(EquipItem::fromRow(row)));
    pictures.erase("");
    resources.loadPicturesInBackground({pictures.begin(), pictures.end()});
    for (const char* sheet : {"effects/lottery_title", "effects/lottery_item"})
        resources.loadSheetInBackground(sheet, {}, KeepAhead::UntilDrawn);
}

}  // namespace

LoadingScene::LoadingScene()
    : BaseScene("LoadingScene"), layout_(add<LayoutNode>("ccs/LoadingNode.csb")), game_(mFileCache->getCache()) {
    layout_.centerOnScreen();
    layout_.onClick("btn_ok", [this] { confirmName(); });
}

void LoadingScene::onEnter() {
    game_.lasttime = now();
    for (const CachedAnimation& animation : kCachedAnimations) {
        // The callback touches a member, so it is bound to the scene's life. The count may be full
        // before polling starts; the first poll then moves on.
        Stage::current().resources().loadSheetInBackground(animation.sheet, whileAlive([this] { ++loaded_; }));
    }
    loadItemScreensAhead();
    loadSchedule_ = every(kPollSeconds, [this] { checkProgress(); });
}

void LoadingScene::checkProgress() {
    logging::debug("{} of {} sheets loaded", loaded_, kCachedAnimations.size());
    if (loaded_ < kCachedAnimations.size()) return;
    // Stopped before anything else, so that the animations are registered and `proceed` is
    // scheduled only once.
    loadSchedule_.cancel();

    Resources& resources = Stage::current().resources();
    for (const auto& [name, sheet, framePattern, frames, secondsPerFrame] : kCachedAnimations) {
        // The animation is built from the frame pattern without naming the sheet, which is why all
        // sheets have to be loaded first.
        resources.addAnimation(std::string(name), resources.makeAnimation(framePattern, frames, secondsPerFrame));
    }
    after(kPauseAfterLoading, [this] { proceed(); });
}

void LoadingScene::proceed() {
    if (!game_.tutorial_ended) return showFirstPage();
    initGameTemplate(mGameWorld->getCheckData());
    mGameWorld->navigator().enterHub();
}

void LoadingScene::showFirstPage() {
    find("Text_1").run(act::fadeOut(1));
    tell(find("Image_1"), kFirstPageLines, kSecondsPerLine, [this] { showSecondPage(); });
}

void LoadingScene::showSecondPage() {
    find("Image_1").hide();
    tell(find("Image_2"), kSecondPageLines, 0, [this] { showNameEntry(); });
}

void LoadingScene::tell(Node& page, int lines, double firstDelay, std::function<void()> next) {
    page.show();
    for (int number = 1; number <= lines; ++number) {
        Node& line = page.find(fmt::format("txt{}", number));
        line.setOpacity(0);
        line.run(
            act::sequence({act::delay(firstDelay + (number - 1) * kSecondsPerLine), act::fadeIn(kSecondsPerLine)}));
    }
    // Waits for the last line to finish: 9 s on the first page, 12 s on the second. The touch is
    // hooked up only then, so the story cannot be skipped, and the blinking line shows that the
    // page is waiting.
    page.after(firstDelay + lines * kSecondsPerLine, [&page, lines, next = std::move(next)] {
        page.find(fmt::format("txt{}", lines)).run(act::forever(act::blink(1, 1)));
        page.onTouch([next](const Touch& touch) {
            // Only the start of a touch counts, or its later phases would call `next` again.
            if (touch.phase == TouchPhase::Began) next();
        });
    });
}

void LoadingScene::showNameEntry() {
    logging::info("the story is told: asking for a name");
    find("Image_2").hide();
    Node& entry = find("Image_3");
    entry.show();
    entry.setOpacity(0);
    entry.run(act::fadeIn(1));
}

void LoadingScene::confirmName() {
    const auto name = acceptedName(layout_);
    if (!name) return;
    // The name is saved before the battle, but `tutorial_ended` is not set here: until it is, the
    // next start tells the story again.
    game_.user.name = *name;
    game_.save();
    initGameTemplate(mGameWorld->getCheckData());
    mGameWorld->navigator().enterBattle(game_, Area::Tower, Difficulty::Normal);
}

}  // namespace tovrane
