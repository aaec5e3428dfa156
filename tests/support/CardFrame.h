#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "platform/render/Bitmap.h"
#include "platform/scene/Sprite.h"

namespace tovrane {

/// The gold edge and the corner frets of a card's picture, read from its pixels: units in from its outer side.
struct CardFrame {
    int edge = 0;  ///< The gold edge runs from the outer side to here.
    /// A fret's box lies between these, both ways, in each corner: the picture's corners are mirror images.
    int fretFrom = 0;
    int fretTo = 0;

    explicit CardFrame(const Picture& picture) {
        const Bitmap pixels = decodeImage(picture.file->path);
        const auto gold = [&](int x, int y) {
            const Color pixel =
                pixels.at(static_cast<int>(picture.region.x) + x, static_cast<int>(picture.region.y) + y);
            return pixel.a > 128 && pixel.r > pixel.b + 30;
        };
        const int middle = static_cast<int>(picture.region.height) / 2;
        while (!gold(edge, middle)) ++edge;
        while (gold(edge, middle)) ++edge;

        // Past the edge and its rounded corner, what is gold in the corner belongs to the fret.
        const int corner = static_cast<int>(std::min(picture.region.width, picture.region.height)) / 2;
        fretFrom = corner;
        for (int y = edge + 2; y < corner; ++y) {
            for (int x = edge + 2; x < corner; ++x) {
                if (!gold(x, y)) continue;
                fretFrom = std::min({fretFrom, x, y});
                fretTo = std::max({fretTo, x + 1, y + 1});
            }
        }
    }

    /// The four frets on the screen, of a card drawn at its picture's scale in the corners.
    std::array<Rect, 4> frets(const Sprite& card) const {
        const Rect box = card.worldBox();
        const float scale = box.width / card.size().width;
        const float from = static_cast<float>(fretFrom) * scale;
        const float to = static_cast<float>(fretTo) * scale;
        const Size fret{to - from, to - from};
        return {Rect{{box.x + from, box.y + from}, fret}, Rect{{box.right() - to, box.y + from}, fret},
                Rect{{box.x + from, box.top() - to}, fret}, Rect{{box.right() - to, box.top() - to}, fret}};
    }
};

/// The sheet and everything it shows (stripes and words) keep `margin` units inside the card's gold edge and clear of
/// its frets.
inline void expectClearOfTheFrame(const Sprite& card, const Node& sheet, float margin = 8) {
    const CardFrame frame(card.picture());
    ASSERT_GT(frame.fretTo, frame.fretFrom);
    const float scale = card.worldBox().width / card.size().width;
    const Rect inside = card.worldBox().grown(-(static_cast<float>(frame.edge) + margin) * scale);

    std::vector<Rect> parts{sheet.worldBox()};
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (!child->visible()) continue;
            parts.push_back(child->worldBox());
            collect(*child);
        }
    };
    collect(sheet);
    for (const Rect& part : parts) {
        EXPECT_TRUE(inside.contains(part.origin()) && inside.contains({part.right(), part.top()}))
            << "a part of the sheet at " << part.x << "," << part.y << " lies within " << margin << " of the edge";
        for (const Rect& fret : frame.frets(card))
            EXPECT_TRUE(part.intersection(fret.grown(margin * scale)).empty())
                << "a part of the sheet at " << part.x << "," << part.y << " meets a fret at " << fret.x << ","
                << fret.y;
    }
}

}  // namespace tovrane
