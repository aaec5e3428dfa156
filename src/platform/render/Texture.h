#pragma once

#include "platform/render/Bitmap.h"

namespace tovrane {

/// An RGBA texture of the current GL context.
class Texture {
public:
    /// Its content is undefined until written.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void write(int x, int y, const Bitmap& bitmap);
    void bind() const;
    Size size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Color); }

private:
    unsigned id_ = 0;
    Size size_;
};

/// Where a bitmap went.
struct TexturePlace {
    const Texture* texture = nullptr;
    Vec2 corner;  ///< Of the bitmap's top-left pixel.
};

}  // namespace tovrane
