/*
 * Measures characters and turns them into white bitmaps through SDL_ttf. measure works at one
 * fixed large size, remembers its results and names the font that provides the character;
 * rasterize is then called on that provider with the real pixel size. The rendered glyph is
 * cropped to its ink and, for an outline, grown. Two faces of the same file keep the measuring
 * size apart from the changing drawing sizes.
 */
#include "platform/render/Font.h"

#include <cmath>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "base/Failure.h"
#include "platform/render/Surface.h"

namespace tovrane {
namespace {

/// Large enough that rounding an advance to whole pixels does not show.
constexpr int kMeasuringSize = 1000;

// White premultiplied by its alpha has that alpha in all four channels.
Color whiteOf(int alpha) {
    const auto level = static_cast<std::uint8_t>(alpha);
    return {level, level, level, level};
}

/// The inked part of a rendered glyph with a clear pixel all round; `pen` is measured from the surface's top left.
Font::Image cropToInk(const SDL_Surface& surface, int penX, int penY) {
    const auto alphaAt = [&](int x, int y) {
        // Blended glyph surfaces have 32-bit pixels with alpha in the top byte. The pitch is in
        // bytes, hence the division by 4.
        return static_cast<int>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};

    Bitmap bitmap(right - left + 2, bottom - top + 2);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) bitmap.at(x - left + 1, y - top + 1) = whiteOf(alphaAt(x, y));
    // Rows count downward but the corner's y grows upward. With the pen at row 20 and the ink
    // ending at row 24, the corner lies at -5, one pixel of which is the clear edge.
    return {std::move(bitmap), {left - 1 - penX, penY - bottom - 1}};
}

/// Stamps the shape at every offset within `radius`, fading at the rim. Unlike a stroked outline this takes
/// fractional widths and always lines up with the letter.
Font::Image grown(const Font::Image& image, float radius) {
    const Bitmap& shape = image.bitmap;
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap bitmap(shape.width + 2 * reach, shape.height + 2 * reach);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // For a radius of 1.5, a stamp at distance 2 weighs 128 of 256, and one at distance 1
            // has the full 256.
            const int weight = static_cast<int>(256 * std::min(1.0, radius + 1 - std::hypot(dx, dy)));
            if (weight <= 0) continue;
            for (int y = 0; y < shape.height; ++y) {
                for (int x = 0; x < shape.width; ++x) {
                    Color& pixel = bitmap.at(x + reach + dx, y + reach + dy);
                    // Takes the strongest stamp and does not add them up, so overlapping stamps
                    // neither overflow nor darken the rim.
                    pixel.a = std::max(pixel.a, static_cast<std::uint8_t>(shape.at(x, y).a * weight / 256));
                }
            }
        }
    }
    // The stamps filled in alpha only; the colour channels follow here.
    for (Color& pixel : bitmap.pixels) pixel = whiteOf(pixel.a);
    return {std::move(bitmap), image.corner - Vec2{reach, reach}};
}

}  // namespace

class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        require(TTF_Init() == 0, "Cannot start the font library");
        handle_ = TTF_OpenFont(file.c_str(), size_);
        if (!handle_) {
            // The destructor does not run when a constructor throws, so the TTF_Init above is
            // balanced here.
            TTF_Quit();
            throw Failure(fmt::format("Cannot open the font {}: {}", file.string(), SDL_GetError()));
        }
        TTF_SetFontHinting(handle_, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(handle_);
        TTF_Quit();
    }
    // A copy would close the same handle twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* atSize(int pixels) {
        // The exchange stores the new size and returns the old one, so the font is resized only on
        // a change.
        if (std::exchange(size_, pixels) != pixels) TTF_SetFontSize(handle_, pixels);
        return handle_;
    }

private:
    TTF_Font* handle_ = nullptr;
    int size_ = kMeasuringSize;
};

Font::Font(const std::filesystem::path& file, std::shared_ptr<Font> fallback)
    : measuringFace_(std::make_unique<Face>(file)),
      drawingFace_(std::make_unique<Face>(file)),
      fallback_(std::move(fallback)) {}

// Defined here because destroying the faces needs the complete Face type.
Font::~Font() = default;

Font::Measure Font::measure(char32_t character) {
    if (const auto known = measures_.find(character); known != measures_.end()) return known->second;
    TTF_Font* face = measuringFace_->atSize(kMeasuringSize);
    // A character that the whole chain lacks is measured by the last font in it, which becomes its
    // provider.
    if (fallback_ && !TTF_GlyphIsProvided32(face, character))
        return measures_[character] = fallback_->measure(character);
    int advance = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 560 is kept as 0.56 and gives 11.2 pixels at size 20.
    return measures_[character] = {this, static_cast<float>(advance) / kMeasuringSize};
}

Font::Image Font::rasterize(char32_t character, int pixelSize, float outline) {
    TTF_Font* face = drawingFace_->atSize(pixelSize);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    int left = 0, top = 0;
    if (!surface || TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    // The surface grows to hold a glyph that reaches left of the pen or above the ascent.
    Image image = cropToInk(*surface, std::max(0, -left), std::max(top, TTF_FontAscent(face)));
    return outline > 0 && !image.bitmap.empty() ? grown(image, outline) : image;
}

}  // namespace tovrane
