/*
 * Gives an SDL surface a single owner that frees it with SDL_FreeSurface.
 */
#pragma once

#include <memory>

#include <SDL_surface.h>

namespace tovrane {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace tovrane
