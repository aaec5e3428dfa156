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

/// A whole picture file or one frame of a sheet. One pixel is one design unit.
struct Picture {
    std::shared_ptr<const ImageFile> file;
    Rect region;  ///< In pixels, from the file's top-left corner.

    explicit operator bool() const { return file != nullptr; }
    Size size() const { return region.size(); }
};

}  // namespace tovrane
