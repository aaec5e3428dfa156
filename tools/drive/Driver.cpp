/*
 * Runs the real app without a player: touches and text go to the stage, and time moves when frame
 * advances the manual clock. Errors and missing resources reported through the hooks are not
 * thrown on the spot but kept in Game, and raiseFault throws them at the end of a step. Paths are
 * looked up afresh in the running scene on every call.
 */
#include "drive/Driver.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Installation.h"
#include "app/MyApp.h"
#include "base/Failure.h"
#include "base/NumberText.h"
#include "base/TempDir.h"
#include "core/BattleFreeze.h"
#include "core/Globals.h"
#include "core/MsgManager.h"
#include "drive/ControlPath.h"
#include "drive/StateFields.h"
#include "platform/scene/Resources.h"
#include "platform/system/DesktopLoop.h"
#include "platform/system/Window.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/TextField.h"
#include "tables/CheckData.h"
#include "tables/TempData.h"

namespace tovrane {

namespace {

// Virtual seconds: at 60 frames a second this is about 36,000 frames.
constexpr double kPatienceSeconds = 600;

// "120,45.5" is a point. Text without a comma, or with a part that is no number, gives nothing,
// and aim then reads it as a path.
std::optional<Vec2> parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseNumber(text.substr(0, comma));
    const auto y = parseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

}  // namespace

// Members are built in the order of their declaration, whatever the initializer list says. The
// scratch folder must precede the installation that may use its path, and the app comes last
// because it needs the installation; it is also destroyed first.
struct Driver::Game {
    Game(const LaunchOptions& options, const DriverRig& rig)
        : clock(rig.clock),
          pixels(options.size.value_or(screenProportions({}))),
          installation(options.dataDir.value_or(scratch.path()), options.server, rig.clock),
          app(installation.host(rig.random, rig.transport, rig.audio, rig.bridge), installation.directory()) {
        formerHook = setErrorHook([this](const std::exception& error) {
            G_TRACKBACK(error);
            noteFault(error.what());
        });
        app.stage().resources().setMissingHook(
            [this](const std::string& path) { noteFault("missing resource " + path); });
        mGameWorld->getMsgManager().setObserver([this](const std::string& tip) { tips.push_back(tip); });
        app.stage().resize(letterbox(pixels, screenProportions(pixels)));
    }

    // The hook captures this object, so it must not outlive it.
    ~Game() { setErrorHook(formerHook); }

    void noteFault(std::string what) {
        // The first fault is kept until raiseFault takes it; later ones are dropped, as they may
        // merely follow from it.
        if (!fault) fault = std::move(what);
    }

    /// Most scripts never look at the screen, so GL starts only for one that does.
    void openWindow() {
        if (!window) window.emplace("Tovrane", glm::ivec2{pixels.width, pixels.height}, Window::Kind::OffScreen);
    }

    ManualClock& clock;
    Size pixels;
    ErrorHook formerHook;
    std::optional<std::string> fault;
    std::vector<std::string> tips;
    TempDir scratch;
    Installation installation;
    std::optional<Window> window;
    MyApp app;
};

Driver::Driver(const LaunchOptions& options, const DriverRig& rig) : game_(std::make_unique<Game>(options, rig)) {
    game_->app.run();
    // A fault while starting up makes the constructor throw.
    raiseFault();
}

// Defined here because destroying the unique_ptr needs the complete Game type.
Driver::~Driver() = default;

void Driver::tap(std::string_view path) {
    // No frame passes between touch and release, so a tap costs a single frame.
    touchDown(path);
    release();
}

void Driver::press(std::string_view path) {
    touchDown(path);
    frame();
}

void Driver::release() {
    stage().touchEnded(finger_);
    frame();
}

void Driver::dragTo(Vec2 point) {
    // The new point is remembered, so that release lifts the finger where the drag ended.
    stage().touchMoved(finger_ = point);
    frame();
}

void Driver::type(std::string_view path, std::string_view text) {
    auto* field = dynamic_cast<TextField*>(&control(path));
    require(field != nullptr, fmt::format("{} is not a text field", path));
    // The focus comes first, because the key strokes below go to the stage, which is not told the
    // field. What the field held is deleted before the new text goes in.
    field->focus();
    while (!field->text().empty()) stage().backspace();
    stage().textInput(text);
    stage().enter();
    frame();
}

// The clock moves before the update, so that the update sees the new time. The second poll follows
// the update and the loading, within the same frame, and faults are raised last to cover all of
// these steps.
void Driver::frame(double seconds) {
    game_->app.poll();
    game_->clock.advance(seconds);
    stage().update(seconds);
    stage().resources().finishLoading();
    game_->app.poll();
    raiseFault();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 frames, and 0.005 seconds is none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

void Driver::until(std::string_view path) {
    until([&] { return visible(path); }, path);
}

void Driver::until(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= kPatienceSeconds) throw Failure(fmt::format("gave up waiting for {}", what));
        frame();
    }
}

bool Driver::visible(std::string_view path) {
    return findVisible(*stage().runningScene(), path) != nullptr;
}

Node& Driver::control(std::string_view path) {
    Node* found = findVisible(*stage().runningScene(), path);
    require(found != nullptr, fmt::format("{} is not visible", path));
    return *found;
}

std::string Driver::text(std::string_view path) {
    const std::optional<std::string> shown = control(path).shownText();
    require(shown.has_value(), fmt::format("{} has no text", path));
    return *shown;
}

std::vector<std::string> Driver::tips() {
    // Hands over the tips and leaves an empty list, so each tip is reported once.
    return std::exchange(game_->tips, {});
}

Json Driver::get(std::string_view field) {
    return getField(field);
}

void Driver::set(std::string_view field, const Json& value) {
    setField(field, value);
}

void Driver::give(int equipId) {
    // Before the loading scene, no row has a digest yet.
    if (!context().tables.checkData("equip", equipId)) initGameTemplate(mGameWorld->getCheckData());
    mFileCache->getCache().user.items.push_back(EquipItem::fetchEquipById(context().tables, equipId).front());
}

void Driver::hub() {
    if (visible("LoginScene")) {
        tap("bg");
        until([this] { return !visible("LoginScene"); }, "the login to be accepted");
    }
    // Walking out of a run this way is the script's doing, not a player's, so it earns no freeze.
    SettingsStore& settings = mGameWorld->host().settings;
    // Read before the scene changes, so that it can be put back once the hub is reached.
    const std::string freeze = settings.text(battleFreeze::kSettingKey);

    // Must be set before entering, for the hub to open without the first run.
    mFileCache->getCache().tutorial_ended = true;
    visible("LoadingScene") ? game_->app.enterLoading() : game_->app.enterHub();
    frame();
    until("MainScene");
    if (settings.text(battleFreeze::kSettingKey) != freeze) settings.setText(battleFreeze::kSettingKey, freeze);
}

void Driver::background() {
    // Drops a finger that is still down before the app leaves. No frame follows, so no virtual
    // time passes here.
    stage().touchCancelled();
    game_->app.leaveGame();
    game_->app.poll();
    raiseFault();
}

void Driver::foreground() {
    game_->app.enterGame();
    frame();
}

void Driver::draw() {
    game_->openWindow();
    stage().draw();
    raiseFault();
}

void Driver::shot(const std::string& file) {
    game_->openWindow();
    stage().capture(file);
    raiseFault();
}

Stage& Driver::stage() {
    return game_->app.stage();
}

bool Driver::wantsToQuit() const {
    return game_->app.wantsToQuit();
}

Vec2 Driver::aim(std::string_view path) {
    if (const auto point = parsePoint(path)) return *point;
    const Node& target = control(path);
    // Lists can be nested, so each one above the target scrolls, from the innermost outwards. The
    // target's box is read afterwards, because scrolling moves it.
    for (Node* above = target.parent(); above != nullptr; above = above->parent()) {
        if (auto* list = dynamic_cast<ListView*>(above)) list->scrollIntoView(target);
    }
    return target.worldBox().center();
}

void Driver::touchDown(std::string_view path) {
    finger_ = aim(path);
    // Checked before the stage hears of the touch; a point off the screen would otherwise hit
    // nothing without a word.
    require(Rect({}, stage().designSize()).contains(finger_), fmt::format("{} is off the screen", path));
    stage().touchBegan(finger_);
}

void Driver::raiseFault() {
    // The fault is cleared before the throw, so a caller that catches it does not meet it again at
    // the next step.
    if (const auto fault = std::exchange(game_->fault, std::nullopt)) throw Failure(*fault);
}

}  // namespace tovrane
