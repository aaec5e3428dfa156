#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Picture.h"

namespace tovrane {

struct SpriteSheet {
    std::shared_ptr<const ImageFile> file;  ///< Null when the sheet could not be read.
    std::vector<std::pair<std::string, Rect>> frames;
    Bitmap pixels;  ///< Empty unless asked for.
};

/// Reads a property list of untrimmed, unrotated frames, and its picture. May be called from any thread.
SpriteSheet readSpriteSheet(const std::filesystem::path& list, const std::filesystem::path& picture, bool withPixels);

}  // namespace tovrane
