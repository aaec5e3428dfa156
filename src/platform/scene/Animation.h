#pragma once

#include <vector>

#include "platform/render/Picture.h"

namespace tovrane {

struct Animation {
    std::vector<Picture> frames;
    /// A play keeps the pace it was given when its action was made.
    double secondsPerFrame = 0;
};

}  // namespace tovrane
