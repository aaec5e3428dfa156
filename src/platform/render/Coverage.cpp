/*
 * Divides a bitmap into square cells and notes for each whether it holds any ink and whether it is
 * fully opaque. The constructor scans all pixels once, and inspect then answers for a region from
 * the cells alone. Its answers are therefore coarse, but they never leave out an inked pixel.
 */
#include "platform/render/Coverage.h"

#include <cmath>

namespace tovrane {
namespace {

constexpr int kCellSize = 16;

// Rounds down where cellsUpTo rounds up, so partly covered cells count: pixels 20 to 40 touch
// cells 1 and 2, from index 1 up to 3.
int cellsBefore(float pixel) {
    return std::max(0, static_cast<int>(pixel) / kCellSize);
}
int cellsUpTo(float pixel) {
    return static_cast<int>(std::ceil(pixel / kCellSize));
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : columns_(cellsUpTo(static_cast<float>(bitmap.width))),
      rows_(cellsUpTo(static_cast<float>(bitmap.height))),
      cells_(static_cast<std::size_t>(columns_) * rows_) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int column = 0; column < columns_; ++column) {
            int anyAlpha = 0, allAlpha = 255;
            const int end = std::min(bitmap.width, (column + 1) * kCellSize);
            for (int x = column * kCellSize; x < end; ++x) {
                anyAlpha |= bitmap.at(x, y).a;
                allAlpha &= bitmap.at(x, y).a;
            }
            Cell& cell = cells_[y / kCellSize * columns_ + column];
            cell.inked |= anyAlpha != 0;
            cell.solid &= allAlpha == 255;
        }
    }
}

Coverage::Verdict Coverage::inspect(const Rect& region) const {
    const int endColumn = std::min(columns_, cellsUpTo(region.right()));
    const int endRow = std::min(rows_, cellsUpTo(region.top()));
    // The bounds start inside out. If no cell is inked, the width and height below are not
    // positive and the intersection comes out empty.
    int left = endColumn, right = 0, first = endRow, last = 0;
    bool solid = true;
    for (int row = cellsBefore(region.y); row < endRow; ++row) {
        for (int column = cellsBefore(region.x); column < endColumn; ++column) {
            const Cell cell = cells_[row * columns_ + column];
            // Covers whole cells, so a clear pixel just outside the region can make this false.
            solid &= cell.solid;
            if (!cell.inked) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            first = std::min(first, row);
            last = row + 1;
        }
    }
    const Rect inked{left * kCellSize, first * kCellSize, (right - left) * kCellSize, (last - first) * kCellSize};
    return {inked.intersection(region), solid};
}

}  // namespace tovrane
