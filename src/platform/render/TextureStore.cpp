/*
 * Keeps pictures and glyphs on the graphics device, decoding or rasterising them on a miss. Glyphs
 * and small pictures share an atlas, while large pictures and those asked for alone get loose
 * textures of their own. Between frames the atlas is thrown away whole once it has too many pages,
 * and loose textures are dropped longest undrawn first.
 */
#include "platform/render/TextureStore.h"

#include <algorithm>
#include <limits>

#include "platform/render/Font.h"
#include "platform/system/Memory.h"

namespace tovrane {
namespace {

constexpr float kMaxPackedSide = 768;
constexpr float kMaxPackedArea = 256 * 256;
constexpr std::size_t kMaxAtlasPages = 2;
constexpr std::size_t kLooseBudget = std::size_t{40} << 20;

bool isSmall(Size size) {
    return std::max(size.width, size.height) <= kMaxPackedSide && size.width * size.height <= kMaxPackedArea;
}

}  // namespace

std::size_t TextureStore::GlyphHash::operator()(const GlyphKey& key) const {
    // A code point fits in 21 bits and the pixel size in the 11 above them; the outline follows in
    // quarter pixels. Outlines closer than that may share a hash, but the key's equality still
    // tells them apart.
    const auto shape = std::uint64_t{key.character} | static_cast<std::uint64_t>(key.pixelSize) << 21 |
                       static_cast<std::uint64_t>(key.outline * 4) << 32;
    return std::hash<Font*>{}(key.font) ^ shape;
}

const TextureStore::Image& TextureStore::image(const std::shared_ptr<const ImageFile>& file, bool alone) {
    const bool packed = !alone && isSmall(file->size);
    Entry& entry = (packed ? packed_ : loose_)[file.get()];
    // A file that failed to decode also leaves its entry filled, without a texture, so it is not
    // decoded again on each draw.
    if (!entry.file) {
        entry = upload(file, decodeImage(file->path), packed);
        // A large picture may have been decoded into a hole of the heap, whose pages would stay in RAM.
        if (!packed) returnFreePages();
    }
    entry.lastFrame = frame_;
    entry.awaitsFirstDraw = false;
    return entry.image;
}

void TextureStore::preload(const std::shared_ptr<const ImageFile>& file, const Bitmap& bitmap, KeepAhead keep) {
    const bool packed = isSmall(file->size);
    Entry& entry = (packed ? packed_ : loose_)[file.get()];
    if (entry.file) return;
    entry = upload(file, bitmap, packed);
    entry.awaitsFirstDraw = keep == KeepAhead::UntilDrawn;
}

TextureStore::Entry TextureStore::upload(const std::shared_ptr<const ImageFile>& file, const Bitmap& bitmap,
                                         bool packed) {
    Entry entry{.file = file, .image = {.coverage = Coverage(bitmap)}, .lastFrame = frame_};
    if (bitmap.empty()) return entry;
    if (packed) {
        entry.image.place = atlas_.add(bitmap);
        return entry;
    }
    entry.ownTexture = std::make_unique<Texture>(bitmap.width, bitmap.height);
    entry.ownTexture->write(0, 0, bitmap);
    entry.image.place.texture = entry.ownTexture.get();
    looseBytes_ += entry.ownTexture->bytes();
    return entry;
}

const TextureStore::Glyph& TextureStore::glyph(const GlyphKey& key) {
    const auto [found, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const auto [bitmap, corner] = key.font->rasterize(key.character, key.pixelSize, key.outline);
        if (!bitmap.empty()) found->second = {atlas_.add(bitmap), {corner, Size{bitmap.width, bitmap.height}}};
    }
    return found->second;
}

void TextureStore::beginFrame() {
    // Starting afresh costs one slow frame, and needs no record of the holes in a page.
    if (atlas_.pageCount() > kMaxAtlasPages) {
        // Both maps hold places in the atlas pages, so they must go together with the atlas.
        packed_.clear();
        glyphs_.clear();
        atlas_ = {};
    }
    // This runs before the frame number moves on, so what was drawn in the frame just ended still
    // carries `frame_` and is spared.
    dropStaleTextures();
    ++frame_;
}

void TextureStore::dropStaleTextures() {
    // Dropping what was decoded ahead before it is ever drawn would only move the decoding into a slow frame.
    const auto age = [](const auto& one) {
        return one.second.awaitsFirstDraw ? std::numeric_limits<std::uint64_t>::max() : one.second.lastFrame;
    };
    while (looseBytes_ > kLooseBudget) {
        const auto oldest = std::ranges::min_element(loose_, {}, age);
        const Entry& entry = oldest->second;
        // The entry with the lowest age was drawn in the last frame or still awaits its first
        // draw, so no other can go either. The loop then stops, even above the budget.
        if (entry.lastFrame == frame_ || entry.awaitsFirstDraw) return;
        if (entry.ownTexture) looseBytes_ -= entry.ownTexture->bytes();
        loose_.erase(oldest);
    }
}

}  // namespace tovrane
