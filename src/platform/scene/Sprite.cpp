/*
 * Draws a picture as up to nine stretched pieces, cut along both axes into bands. A plain sprite
 * takes the same path with zero insets, which leaves only the middle piece. For each draw,
 * drawPart picks the target box, gets the borders and their bands, trims these to the wanted part
 * and hands what remains to the renderer.
 */
#include "platform/scene/Sprite.h"

#include <array>

#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

/// One of the three stretches of a nine-slice along one axis.
struct Band {
    float sourceStart = 0;
    float sourceLength = 0;
    float start = 0;
    float length = 0;

    /// What of it lies between `low` and `high`.
    Band cutTo(float low, float high) const {
        const float from = std::max(start, low);
        const float to = std::min(start + length, high);
        // Leaving here also guards the division below, since a band of no length never gets past
        // it.
        if (to <= from) return {};
        // Picture pixels per unit of target: 50 pixels over 200 units from 100 give 0.25, so a cut
        // at 150 starts 12.5 pixels in.
        const float density = sourceLength / length;
        return {sourceStart + (from - start) * density, (to - from) * density, from, to - from};
    }
};

/// The borders keep their size, unless the target is too short for both.
std::array<Band, 3> bandsOf(float sourceLength, float before, float after, float start, float length) {
    // Borders of 30 and 10 in a length of 20 are halved to 15 and 5, leaving nothing for the
    // middle.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    const float first = before * squeeze;
    const float last = after * squeeze;
    Band middle{before, sourceLength - before - after, start + first, length - first - last};
    if (middle.sourceLength < 1) {
        // Borders that meet leave no middle: the pixel at the seam is stretched.
        middle.sourceStart = std::clamp(before - 0.5F, 0.0F, std::max(0.0F, sourceLength - 1));
        middle.sourceLength = 1;
    }
    return {{{0, before, start, first}, middle, {sourceLength - after, after, start + length - last, last}}};
}

// A 100 by 50 picture in a 300 by 300 box is scaled by 3, the smaller ratio, and so becomes 300 by
// 150, starting at y 75.
Rect fittedInside(Size picture, Size box) {
    const float scale = std::min(box.width / picture.width, box.height / picture.height);
    const Size size{picture.width * scale, picture.height * scale};
    return {box.center() - size.center(), size};
}

}  // namespace

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(Stage::current().resources().picture(name));
    pictureName_ = name;
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Calls resizeBox because setSize would set stretched_ and fix the size for later pictures.
    if (!stretched_) resizeBox(picture_.size());
}

void Sprite::setSize(Size size) {
    stretched_ = true;
    resizeBox(size);
}

void Sprite::setSliced(std::optional<Insets> insets) {
    sliced_ = true;
    insets_ = insets;
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
}

// A repeated name overwrites its earlier value. setShader starts an empty list, so values must be
// set after it.
void Sprite::setUniform(std::string_view name, double value) {
    auto& uniforms = shader_.uniforms;
    auto found = std::ranges::find_if(uniforms, [&](const auto& uniform) { return uniform.first == name; });
    if (found == uniforms.end()) found = uniforms.emplace(found, name, 0.0F);
    found->second = static_cast<float>(value);
}

// A derived class that does not override this is cloned as a plain Sprite.
std::shared_ptr<Node> Sprite::cloneSelf() const {
    return std::make_shared<Sprite>(*this);
}

// A sliced 90 by 60 picture without insets gets borders of 30 at the sides and 20 above and below.
Insets Sprite::insetsOf(const Picture& picture) const {
    if (!sliced_) return {};
    const Vec2 third = picture.size().at({1.0 / 3, 1.0 / 3});
    return insets_.value_or(Insets{third.x, third.y, third.x, third.y});
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    drawPart(renderer, state, picture_, box());
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& part) const {
    if (!picture || size().empty()) return;
    // Mirrors within the box: at width 100, x 10 becomes 90. The bands are cut before this
    // applies, so the left part of a horizontally flipped sprite appears on the right.
    const Transform flip{flippedX_ ? -1.0F : 1.0F,     0, 0, flippedY_ ? -1.0F : 1.0F, flippedX_ ? size().width : 0,
                         flippedY_ ? size().height : 0};
    const Transform transform = renderer.snapped(state.transform) * flip;
    const Paint paint{color(), state.opacity, state.gray, additive_, shader_.shader ? &shader_ : nullptr};
    const Rect& source = picture.region;
    const Rect target = keepsAspect_ ? fittedInside(source.size(), size()) : box();
    const Insets insets = insetsOf(picture);

    Picture slice = picture;
    // The bottom border comes first because y grows upward; a bottom band of 20 in a region from 0
    // to 60 reads from 40 to 60.
    for (const Band& wholeRow : bandsOf(source.height, insets.bottom, insets.top, target.y, target.height)) {
        const Band row = wholeRow.cutTo(part.y, part.top());
        if (row.length <= 0) continue;
        for (const Band& wholeColumn : bandsOf(source.width, insets.left, insets.right, target.x, target.width)) {
            const Band column = wholeColumn.cutTo(part.x, part.right());
            if (column.length <= 0) continue;
            // Rows are counted upward here and downward in the picture.
            slice.region = {source.x + column.sourceStart, source.top() - row.sourceStart - row.sourceLength,
                            column.sourceLength, row.sourceLength};
            renderer.drawPicture(slice, {column.start, row.start, column.length, row.length}, transform, paint);
        }
    }
}

}  // namespace tovrane
