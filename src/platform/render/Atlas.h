#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace tovrane {

/// Small pictures and glyphs, packed on shelves in a few large textures so that they draw in one batch.
class Atlas {
public:
    static constexpr int kPageSize = 2048;

    /// `bitmap` must be smaller than a page.
    TexturePlace add(const Bitmap& bitmap);
    std::size_t pageCount() const { return pages_.size(); }
    std::size_t bytes() const { return pages_.empty() ? 0 : pages_.size() * pages_.front()->bytes(); }

private:
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int usedWidth = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
};

}  // namespace tovrane
