#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"

namespace tovrane {

class Font;

enum class Align { Left, Center, Right };

/// The share of the spare width that lies left of a line.
constexpr float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

/// Text set in lines. Lengths are design units.
struct TextLayout {
    struct Style {
        float fontSize = 24;
        float lineHeight = 1.25F;  ///< In font sizes.
        float wrapWidth = 0;       ///< 0: lines end only at line breaks.
        Align align = Align::Left;
    };
    struct Glyph {
        char32_t character;
        Font* font;
        Vec2 pen;  ///< On the baseline, from the block's top-left corner, so y is negative.
    };

    std::vector<Glyph> glyphs;  ///< Without the blanks.
    Size size;
    float fontSize = 0;
};

/// Wraps between Chinese characters and between words, and never starts a line with closing punctuation.
/// An empty text is one line high.
TextLayout layOutText(std::string_view text, Font& font, const TextLayout::Style& style);

}  // namespace tovrane
