#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"

namespace tovrane {

enum class VerticalAlign { Top, Center, Bottom };

/// TrueType text in the node's colour, anchored at its centre. `size()` always measures the current text.
class Label : public Node {
public:
    static constexpr double kDefaultFontSize = 24;

    /// An empty `font` is the stage's default one, which also supplies the characters another font lacks.
    explicit Label(std::string text = {}, double fontSize = kDefaultFontSize, std::string_view font = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::optional<std::string> shownText() const override { return text_; }

    void setFont(std::string_view path);
    double fontSize() const { return style_.fontSize; }
    void setFontSize(double size);
    /// The distance between baselines, in font sizes.
    void setLineHeight(double factor);
    /// Drawn outside the letters, without changing the label's size; width 0 removes it.
    void setOutline(Color color, double width = 1);
    /// Shades each line from `top` down to `bottom`, tinted by the node's colour.
    void setGradient(Color top, Color bottom) { gradient_ = {top, bottom}; }

    /// How lines sit beside each other and in a box wider than they are. Left at first.
    void setAlign(Align align);
    /// How the text sits in a box of fixed height. Top at first.
    void setVerticalAlign(VerticalAlign align) { verticalAlign_ = align; }
    /// Fixes the box and wraps at its width; a width or height of 0 follows the text.
    void setSize(Size size) override;
    void setWrapWidth(double width) { setSize({width, fixedSize_.height}); }
    /// Shrinks a text that would be wider than this; 0 for no limit.
    void setMaxWidth(double width);
    double maxWidth() const { return maxWidth_; }
    /// Shrinking stops at this size, even if the text then stands wider than the maximum width.
    void setMinFontSize(double size);
    double minFontSize() const { return minFontSize_; }
    /// The size the text is drawn at, after any shrinking.
    double shownFontSize() const { return shownFontSize_; }

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct Gradient {
        Color top;
        Color bottom;
    };

    void layOut();
    Vec2 textCorner() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    TextLayout::Style style_;
    TextLayout layout_;
    Size fixedSize_;
    float maxWidth_ = 0;
    float minFontSize_ = 0;
    float shownFontSize_ = 0;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Gradient gradient_;
};

}  // namespace tovrane
