#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/render/Bitmap.h"

namespace tovrane {

/// A TrueType font. Its measures do not depend on the size it is drawn at, so text wraps alike in every window.
class Font {
public:
    struct Measure {
        Font* provider;  ///< This font, or its fallback for a character it lacks.
        float advance;   ///< In font sizes.
    };
    struct Image {
        Bitmap bitmap;  ///< White; empty for a blank.
        Vec2 corner;    ///< From the pen to the bitmap's lower-left corner, in pixels.
    };

    /// Fails when the file is not a font. `fallback` may be null.
    Font(const std::filesystem::path& file, std::shared_ptr<Font> fallback);
    ~Font();

    Measure measure(char32_t character);
    /// With an outline, the shape grown by that many pixels on every side.
    Image rasterize(char32_t character, int pixelSize, float outline);

private:
    class Face;

    std::unique_ptr<Face> measuringFace_;
    std::unique_ptr<Face> drawingFace_;
    std::shared_ptr<Font> fallback_;
    std::unordered_map<char32_t, Measure> measures_;
};

}  // namespace tovrane
