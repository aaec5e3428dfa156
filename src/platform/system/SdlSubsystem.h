#pragma once

#include <SDL.h>

namespace tovrane {

/// Holds one of SDL's subsystems, if it can be started. The last one to go takes the library down with it.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace tovrane
