#pragma once

namespace tovrane {

class Stage;

/// What a main loop drives: the desktop's, or a test's.
class Application {
public:
    virtual ~Application() = default;

    virtual Stage& stage() = 0;

    /// Lets the replies that have arrived take effect. Called between frames, and now and then in the background.
    virtual void poll() = 0;

    /// The app's two notices: it went to the background, and it is back.
    virtual void leaveGame() = 0;
    virtual void enterGame() = 0;

    virtual bool wantsToQuit() const = 0;
};

}  // namespace tovrane
