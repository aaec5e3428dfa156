/*
 * Packs bitmaps into shared page textures. Each bitmap gets a one-pixel border and goes at the
 * right end of a shelf of its rounded height. When no such shelf has room, a new one opens below
 * the last, or on a new page.
 */
#include "platform/render/Atlas.h"

namespace tovrane {
namespace {

/// Shelves come in few heights, so that they fill up.
int shelfHeightFor(int height) {
    // A bordered height of 33 gives a shelf of 40, while 65 gives 96.
    const int step = height <= 64 ? 8 : 32;
    return (height + step - 1) / step * step;
}

/// Repeats the outermost pixels once, so that filtering never picks up a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        for (int x = 0; x < bordered.width; ++x)
            bordered.at(x, y) = bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), row);
    }
    return bordered;
}

}  // namespace

TexturePlace Atlas::add(const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    Shelf& shelf = shelfFor(bordered.width, shelfHeightFor(bordered.height));
    const int x = shelf.usedWidth;
    shelf.page->write(x, shelf.y, bordered);
    shelf.usedWidth += bordered.width;
    // Steps past the border, to the bitmap's own first pixel.
    return {shelf.page, {x + 1, shelf.y + 1}};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.usedWidth + width <= kPageSize) return shelf;

    // With no shelves yet, y starts at the page's end, so the first page opens below.
    int y = shelves_.empty() ? kPageSize : shelves_.back().y + shelves_.back().height;
    if (y + height > kPageSize) {
        pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
        y = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back().get(), y, height});
}

}  // namespace tovrane
