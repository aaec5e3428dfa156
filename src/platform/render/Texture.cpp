/*
 * Owns one GL texture: the constructor allocates its RGBA storage, write fills a rectangle of it,
 * and the destructor deletes it.
 */
#include "platform/render/Texture.h"

#include <GLES2/gl2.h>

namespace tovrane {

Texture::Texture(int width, int height) : size_(width, height) {
    glGenTextures(1, &id_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES 2 guarantees textures whose sides are not powers of two only with clamped edges and no
    // mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(int x, int y, const Bitmap& bitmap) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace tovrane
