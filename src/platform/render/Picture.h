#pragma once

#include <memory>
#include <string>

#include "platform/render/Geometry.h"

namespace tovrane {

/// A picture file whose size is known. Its pixels are read only when it is first drawn.
struct ImageFile {
    std::string path;
    Size size;
};

/// How long pixels decoded ahead of time stay on the graphics device.
enum class KeepAhead {
    WhileThereIsRoom,  ///< Like a picture last drawn when they were decoded.
    UntilDrawn,        ///< At least until first drawn: for a screen that the player will certainly open.
};

/// A whole picture file or one frame of a sheet. One pixel is one design unit.
struct Picture {
    std::shared_ptr<const ImageFile> file;
    Rect region;  ///< In pixels, from the file's top-left corner.

    explicit operator bool() const { return file != nullptr; }
    Size size() const { return region.size(); }
};

}  // namespace tovrane
