#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/render/Geometry.h"

namespace tovrane {

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(index(0, rows), Color{0, 0, 0, 0}) {}

    Color& at(int x, int y) { return pixels[index(x, y)]; }
    const Color& at(int x, int y) const { return pixels[index(x, y)]; }
    bool empty() const { return pixels.empty(); }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

/// The size of a PNG or JPEG file, from its header alone.
std::optional<Size> readImageSize(const std::filesystem::path& file);

/// Empty when the file cannot be decoded. May be called from any thread.
Bitmap decodeImage(const std::filesystem::path& file);

/// Ignores alpha. Fails when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tovrane
