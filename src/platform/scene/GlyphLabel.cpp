/*
 * Draws text from a picture cut into equal cells, which hold consecutive characters row by row.
 * The box follows from the text length, cell size and spacing, so a change of text or spacing goes
 * through setText.
 */
#include "platform/scene/GlyphLabel.h"

#include "base/Failure.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace tovrane {

GlyphLabel::GlyphLabel(std::string_view picture, Size cell, char first, std::string text)
    : map_(Stage::current().resources().picture(picture)), cell_(cell), first_(first) {
    require(!cell.empty(), "A character map needs a cell size");
    setAnchor(kAnchorCenter);
    setText(std::move(text));
}

void GlyphLabel::setText(std::string text) {
    text_ = std::move(text);
    const auto count = static_cast<float>(text_.size());
    // Spacing lies only between characters: three cells 10 wide with spacing 2 make 3 * 12 - 2 =
    // 34.
    resizeBox({text_.empty() ? 0 : count * (cell_.width + spacing_) - spacing_, cell_.height});
}

void GlyphLabel::setSpacing(double spacing) {
    spacing_ = static_cast<float>(spacing);
    setText(text_);
}

std::shared_ptr<Node> GlyphLabel::cloneSelf() const {
    return std::make_shared<GlyphLabel>(*this);
}

void GlyphLabel::draw(Renderer& renderer, const DrawState& state) const {
    const int columns = static_cast<int>(map_.region.width / cell_.width);
    const int rows = static_cast<int>(map_.region.height / cell_.height);
    const Transform transform = renderer.snapped(state.transform);
    Picture glyph = map_;
    Rect target{Vec2{}, cell_};
    for (const char character : text_) {
        // With '0' first and 5 columns, '7' has index 7 and lies in column 2 of row 1, counted
        // from 0. A character outside the map draws nothing but still takes up its cell.
        const int index = character - first_;
        if (index >= 0 && index < columns * rows) {
            glyph.region = {map_.region.origin() + cell_.at({index % columns, index / columns}), cell_};
            renderer.drawPicture(glyph, target, transform, {color(), state.opacity, state.gray});
        }
        target.x += cell_.width + spacing_;
    }
}

}  // namespace tovrane
