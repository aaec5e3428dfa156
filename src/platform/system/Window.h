#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace tovrane {

/// A window with a current OpenGL ES 2 context and eight stencil bits. Throws `Failure` when there is none to be had.
class Window {
public:
    enum class Kind {
        /// Resizable, at the size asked for.
        Desktop,
        /// Resizable, in the proportions asked for and as large as suits the display.
        FittedToDisplay,
        /// Drawn in memory, with no display.
        OffScreen,
    };

    Window(const std::string& title, glm::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size in the units of mouse events.
    glm::ivec2 size() const;
    /// The size in pixels, which is larger on a high-density display.
    glm::ivec2 pixelSize() const;

    void present();

private:
    struct Video;

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tovrane
