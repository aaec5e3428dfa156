#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Atlas.h"
#include "platform/render/Coverage.h"
#include "platform/render/Picture.h"

namespace tovrane {

class Font;

/// The pictures and glyphs that are on the graphics device. Each is brought there when it is first drawn, and may be
/// dropped between frames to keep memory bounded.
class TextureStore {
public:
    struct Image {
        TexturePlace place;  ///< Without a texture when the file could not be decoded.
        Coverage coverage;
    };
    struct GlyphKey {
        Font* font;
        char32_t character;
        int pixelSize;
        float outline;
        bool operator==(const GlyphKey&) const = default;
    };
    struct Glyph {
        TexturePlace place;  ///< Without a texture for a blank.
        Rect box;            ///< From the pen, in pixels.
    };

    /// `alone` asks for a texture that holds nothing else, as a custom shader expects.
    const Image& image(const std::shared_ptr<const ImageFile>& file, bool alone);
    const Glyph& glyph(const GlyphKey& key);
    /// Takes pixels that were decoded ahead of time.
    void preload(const std::shared_ptr<const ImageFile>& file, const Bitmap& bitmap, KeepAhead keep);

    /// Ends the validity of everything handed out so far.
    void beginFrame();
    /// False until something is drawn, and while there may be no GL context.
    bool inUse() const { return frame_ > 0; }
    std::size_t bytes() const { return atlas_.bytes() + looseBytes_; }

private:
    struct Entry {
        std::shared_ptr<const ImageFile> file;  ///< Keeps the key's address from being reused.
        Image image;
        std::unique_ptr<Texture> ownTexture;
        std::uint64_t lastFrame = 0;
        /// Decoded ahead for a screen that has not been drawn yet.
        bool awaitsFirstDraw = false;
    };
    struct GlyphHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    using Entries = std::unordered_map<const ImageFile*, Entry>;

    Entry upload(const std::shared_ptr<const ImageFile>& file, const Bitmap& bitmap, bool packed);
    void dropStaleTextures();

    Atlas atlas_;
    Entries packed_;
    Entries loose_;
    std::unordered_map<GlyphKey, Glyph, GlyphHash> glyphs_;
    std::size_t looseBytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace tovrane
