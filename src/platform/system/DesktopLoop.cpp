/*
 * Runs the game in an SDL window. Each round handles the waiting events, lets the application take
 * in its replies, then updates and draws a frame, or only naps while in the background. Mouse
 * positions are turned into design units before they reach the stage. inBackground_ decides
 * whether frames run, composing_ whether keys are passed on, and closed_ ends the loop.
 */
#include "platform/system/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>

#include <SDL.h>

#include "base/Failure.h"
#include "base/Log.h"
#include "platform/scene/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/Window.h"

namespace tovrane {

namespace {

using FrameClock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 60);
/// After the process was stopped for long, timers should not fire once for every interval that it missed.
constexpr double kLongestFrameSeconds = 2;
constexpr auto kBackgroundNap = std::chrono::milliseconds(250);

using SdlText = std::unique_ptr<char, decltype([](char* text) { SDL_free(text); })>;

class DesktopLoop {
public:
    DesktopLoop(Window& window, Application& application, Size proportions)
        : window_(window), application_(application), stage_(application.stage()), proportions_(proportions) {
        // SDL may turn text input on by itself when video starts; here it stays off until a field
        // has the focus.
        SDL_StopTextInput();
        stage_.setTextFocusHook([this](std::optional<Rect> field) { moveInputMethodTo(field); });
        fitStage();
    }

    // The hook captures this loop, and the stage belongs to the application and outlives it.
    ~DesktopLoop() { stage_.setTextFocusHook({}); }

    void run() {
        runFrame();
        logging::info("the first frame is on screen");
        while (!closed_ && !application_.wantsToQuit()) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) guarded([&] { handle(event); });
            application_.poll();
            inBackground_ ? std::this_thread::sleep_for(kBackgroundNap) : runFrame();
        }
    }

private:
    void runFrame() {
        const FrameClock::time_point start = FrameClock::now();
        const std::chrono::duration<double> elapsed = start - std::exchange(lastFrame_, start);
        stage_.update(std::min(elapsed.count(), kLongestFrameSeconds));
        guarded([this] { stage_.draw(); });
        window_.present();
        // Aiming at a running deadline keeps oversleeping from slowing the game down.
        deadline_ = std::max(deadline_ + kFrameTime, start);
        // After a stall the deadline is the start of this frame, which has passed, so there is no
        // wait, and the missed frames are not made up for in a rush.
        std::this_thread::sleep_until(deadline_);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            // Closing counts as going to the background, so the application gets leaveGame()
            // before the loop ends, unless it was minimised and has had it already.
            case SDL_QUIT: closed_ = true; return setInBackground(true);
            case SDL_WINDOWEVENT: return handle(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handle(event.button);
            case SDL_MOUSEMOTION:
                if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                    stage_.touchMoved(toDesign(event.motion.x, event.motion.y));
                return;
            case SDL_MOUSEWHEEL:
                return stage_.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            case SDL_TEXTINPUT: return stage_.textInput(event.text.text);
            case SDL_TEXTEDITING: return compose(event.edit.text);
            // Window asks SDL for extended text, so long compositions arrive this way. The
            // receiver owns this buffer, and SdlText frees it once compose() has returned.
            case SDL_TEXTEDITING_EXT: return compose(SdlText(event.editExt.text).get());
            case SDL_KEYDOWN: return handle(event.key.keysym);
            default: return;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return fitStage();
            case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
            default: return;
        }
    }

    void handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = toDesign(event.x, event.y);
        // A release counts wherever it happens, so a touch that was dragged into the bars still
        // ends. Only a press has to lie inside the picture.
        if (event.state == SDL_RELEASED) return stage_.touchEnded(point);
        if (Rect({}, stage_.designSize()).contains(point)) stage_.touchBegan(point);
    }

    void handle(const SDL_Keysym& key) {
        // While an input method composes, the keys are its own.
        if (composing_) return;
        if (key.sym == SDLK_BACKSPACE) stage_.backspace();
        if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) stage_.enter();
        if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
            stage_.textInput(SdlText(SDL_GetClipboardText()).get());
    }

    void compose(std::string_view text) {
        composing_ = !text.empty();
        stage_.textEditing(text);
    }

    void setInBackground(bool inBackground) {
        if (std::exchange(inBackground_, inBackground) == inBackground) return;
        stage_.touchCancelled();
        // No frames run in the background, so without this the first one after the return would
        // count the whole absence, up to the limit, as time passed.
        lastFrame_ = FrameClock::now();
        inBackground ? application_.leaveGame() : application_.enterGame();
    }

    void fitStage() { stage_.resize(letterbox({window_.pixelSize().x, window_.pixelSize().y}, proportions_)); }

    double pixelsPerMouseUnit() const { return static_cast<double>(window_.pixelSize().x) / window_.size().x; }

    // SDL counts y from the top, the stage from the bottom. In a window 600 units high with 2
    // pixels per unit, the mouse at (100, 50) becomes (100, 550), then pixel (200, 1100).
    Vec2 toDesign(int x, int y) const { return stage_.toDesign(Vec2{x, window_.size().y - y} * pixelsPerMouseUnit()); }

    /// The input method puts its candidates next to the field.
    void moveInputMethodTo(std::optional<Rect> field) {
        // A composition does not carry over to the next field; left set, this would hold back its
        // keys.
        composing_ = false;
        if (!field) return SDL_StopTextInput();
        const Vec2 low = stage_.toPixels(field->origin()) * (1 / pixelsPerMouseUnit());
        const Vec2 high = stage_.toPixels({field->right(), field->top()}) * (1 / pixelsPerMouseUnit());
        // SDL wants the top left corner, so y comes from the field's upper edge: 200 units above
        // the bottom of a window 600 high gives 400.
        const SDL_Rect area{static_cast<int>(low.x), window_.size().y - static_cast<int>(high.y),
                            static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

    Window& window_;
    Application& application_;
    Stage& stage_;
    Size proportions_;
    FrameClock::time_point lastFrame_ = FrameClock::now();
    FrameClock::time_point deadline_ = lastFrame_;
    bool inBackground_ = false;
    bool composing_ = false;
    bool closed_ = false;
};

}  // namespace

// The tighter side sets the scale. For a window of 1281 by 720 and proportions of 2 by 3 it is
// min(640.5, 240) = 240, which gives 480 by 720, with the left edge at 400.5 rounded down to 400.
Rect letterbox(Size window, Size proportions) {
    const float scale = std::min(window.width / proportions.width, window.height / proportions.height);
    const Size size{std::round(proportions.width * scale), std::round(proportions.height * scale)};
    return {Vec2{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

void runDesktopLoop(Window& window, Application& application, Size proportions) {
    DesktopLoop(window, application, proportions).run();
}

}  // namespace tovrane
