#pragma once

#include <vector>

#include "platform/render/Bitmap.h"

namespace tovrane {

/// A coarse map of where a picture is transparent and where it is solid. A software renderer pays for every pixel it
/// blends, so empty margins are left out and solid parts are copied.
class Coverage {
public:
    struct Verdict {
        Rect inked;  ///< The part of the region worth drawing; empty when there is none.
        bool solid;
    };

    Coverage() = default;
    explicit Coverage(const Bitmap& bitmap);

    /// `region` is in pixels from the top left.
    Verdict inspect(const Rect& region) const;

private:
    struct Cell {
        bool inked = false;
        bool solid = true;
    };

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace tovrane
