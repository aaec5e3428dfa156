#include "platform/system/Window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "base/Failure.h"
#include "platform/system/SdlSubsystem.h"

namespace tovrane {

namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestWidth = 200;
constexpr int kSmallestHeight = 300;

void check(bool succeeded, std::string_view action) {
    if (!succeeded) throw Failure(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

glm::ivec2 fittedToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const glm::vec2 room = glm::vec2(usable.w, usable.h) * kShareOfDisplay / glm::vec2(size);
    return glm::vec2(size) * std::min(room.x, room.y);
}

}  // namespace

struct Window::Video {
    explicit Video(Kind kind) {
        if (kind == Kind::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Off screen nobody reads the events, so SDL must not turn SIGINT and SIGTERM into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::OffScreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        check(subsystem.emplace(SDL_INIT_VIDEO).started(), "reach a display");
    }

    std::optional<SdlSubsystem> subsystem;
};

Window::Window(const std::string& title, glm::ivec2 size, Kind kind)
    : video_(std::make_unique<Video>(kind)),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }

    if (kind == Kind::FittedToDisplay) size = fittedToDisplay(size);
    const Uint32 look = kind == Kind::OffScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | look));
    check(window_ != nullptr, "open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    check(context_ != nullptr, "start OpenGL ES 2");

    if (kind == Kind::OffScreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace tovrane

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, the leak checker takes its lasting allocations for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL talks to the desktop through D-Bus and never shuts that library down. The game itself does not use it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
