/*
 * Turns pictures, boxes and text placed in design units into textured, coloured quads and collects
 * them in a batch. The draw methods drop what lies outside the innermost clip. Clips become the
 * scissor box and masks become counts in the stencil buffer; both reach GL through closures given
 * to the batch, which hold their values by copy. beginFrame has to come first, as it sets the
 * scale, the bottom clip and the mask depth that the rest reads.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include <GLES2/gl2.h>

namespace tovrane {
namespace {

/// Below this area, in design units, staying in the batch is worth more than not blending.
constexpr float kMinUnblendedArea = 200 * 200;
/// A glyph must fit an atlas page; larger text is magnified.
constexpr int kMaxGlyphPixels = 400;
/// Where a line's shading ends, in font sizes from the baseline.
constexpr float kShadeBottom = -0.1F;
constexpr float kShadeTop = 0.8F;

int toInt(float value) {
    return static_cast<int>(std::lround(value));
}

// Opacity, tint alpha and shade alpha multiply into one factor. An opaque red of 200 at opacity
// 0.5 under a white shade gives 100, with alpha 128. The cast does not clamp, so opacity must stay
// within 0 to 1.
Color vertexColor(const Paint& paint, Color shade = kWhite) {
    constexpr float kFull = 255;
    const float alpha = paint.opacity * (paint.color.a / kFull) * (shade.a / kFull);
    const auto channel = [&](float tint, float shading) {
        return static_cast<std::uint8_t>(tint * shading / kFull * alpha + 0.5F);
    };
    // Premultiplied light that covers nothing is added, so glows need no blend mode of their own.
    return {channel(paint.color.r, shade.r), channel(paint.color.g, shade.g), channel(paint.color.b, shade.b),
            paint.additive ? std::uint8_t{0} : channel(kFull, kFull)};
}

// `height` is in font sizes above the baseline: 0.35 lies halfway between the two ends. Clamping
// keeps the end colours for whatever reaches past them.
Color shadeAt(const TextPaint& paint, float height) {
    const float t = std::clamp((height - kShadeBottom) / (kShadeTop - kShadeBottom), 0.0F, 1.0F);
    const auto mix = [t](float low, float high) { return static_cast<std::uint8_t>(std::lerp(low, high, t)); };
    return {mix(paint.bottom.r, paint.top.r), mix(paint.bottom.g, paint.top.g), mix(paint.bottom.b, paint.top.b),
            mix(paint.bottom.a, paint.top.a)};
}

Rect texCoordsOf(const TexturePlace& place, const Rect& region) {
    const Size size = place.texture->size();
    return {(place.corner.x + region.x) / size.width, (place.corner.y + region.y) / size.height,
            region.width / size.width, region.height / size.height};
}

/// Texture rows run downward, so `uv.y` belongs to the target's top edge.
Quad makeQuad(const Rect& target, const Transform& transform, const Rect& uv, Color lower, Color upper) {
    return {{{transform.apply({target.x, target.y}), {uv.x, uv.top()}, lower},
             {transform.apply({target.right(), target.y}), {uv.right(), uv.top()}, lower},
             {transform.apply({target.right(), target.top()}), {uv.right(), uv.y}, upper},
             {transform.apply({target.x, target.top()}), {uv.x, uv.y}, upper}}};
}

/// Where `part` of a picture's `region` lands when the whole of it fills `target`.
Rect targetOfPart(const Rect& region, const Rect& part, const Rect& target) {
    // Picture rows run down while the target runs up, so y is measured from the lower edges. With
    // a region 100 high shown 200 high, a part at rows 10 to 40 starts (100 - 40) * 2 = 120 above
    // the target's bottom.
    const Vec2 scale{target.width / region.width, target.height / region.height};
    return {target.x + (part.x - region.x) * scale.x, target.y + (region.top() - part.top()) * scale.y,
            part.width * scale.x, part.height * scale.y};
}

bool isUnscaled(const Transform& transform) {
    return transform.a == 1 && transform.d == 1 && transform.b == 0 && transform.c == 0;
}

}  // namespace

void Renderer::beginFrame(const Rect& viewport, Size designSize, bool clear) {
    viewport_ = viewport;
    // One scale serves both axes, so the viewport needs the proportions of the design size. 1920
    // pixels for 1280 units make 1.5.
    pixelsPerUnit_ = viewport.width / designSize.width;
    // The screen stays at the bottom of the stack, so a size above 1 means that a clip was pushed.
    clips_.assign(1, {Vec2{}, designSize});
    maskDepth_ = 0;
    stencilCleared_ = false;
    // Textures may be deleted here, so the quads of the frame before must already have been
    // submitted.
    textures_.beginFrame();
    batch_.beginFrame(designSize);

    glViewport(toInt(viewport.x), toInt(viewport.y), toInt(viewport.width), toInt(viewport.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    if (clear) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Renderer::drawPicture(const Picture& picture, const Rect& target, const Transform& transform, const Paint& paint) {
    const Rect box = transform.bounds(target);
    // Checked before the store is asked, so a picture out of view is not decoded. An empty region
    // would also divide by zero in targetOfPart.
    if (!picture || picture.region.empty() || !inView(box)) return;
    const TextureStore::Image& image = textures_.image(picture.file, paint.shader != nullptr);
    if (!image.place.texture) return;

    // A custom shader may draw anything anywhere.
    const auto [inked, solid] =
        paint.shader ? Coverage::Verdict{picture.region, false} : image.coverage.inspect(picture.region);
    if (inked.empty()) return;
    const Color color = vertexColor(paint);
    // Additive paint has alpha 0 here, so it is blended even when the picture is solid.
    const bool copied = solid && color.a == 255 && box.width * box.height >= kMinUnblendedArea;
    batch_.add({image.place.texture, paint.shader, paint.gray, !copied},
               makeQuad(targetOfPart(picture.region, inked, target), transform, texCoordsOf(image.place, inked), color,
                        color));
}

void Renderer::fill(const Rect& target, const Transform& transform, const Paint& paint) {
    Color color = vertexColor(paint);
    if (color.a == 0 || !inView(transform.bounds(target))) return;
    if (paint.gray) color.r = color.g = color.b = static_cast<std::uint8_t>((color.r + color.g + color.b) / 3);
    batch_.add({.blended = color.a != 255}, makeQuad(target, transform, {}, color, color));
}

void Renderer::drawText(const TextLayout& text, const Transform& transform, const TextPaint& paint) {
    const int wantedPixels = std::max(1, toInt(text.fontSize * pixelsPerUnit_));
    const int pixelSize = std::min(wantedPixels, kMaxGlyphPixels);
    const bool sharp = pixelSize == wantedPixels;
    // At 2 pixels per unit, size 24 wants 48 pixels, and each covers half a unit, one pixel on the
    // screen. Size 300 wants 600, gets 400, and each is stretched to 0.75 units.
    const float unitsPerPixel = sharp ? 1 / pixelsPerUnit_ : text.fontSize / static_cast<float>(pixelSize);
    const Color evenColor = vertexColor(paint.paint, paint.top);
    const auto colorAt = [&](float height) {
        return paint.top == paint.bottom ? evenColor : vertexColor(paint.paint, shadeAt(paint, height / text.fontSize));
    };

    for (const TextLayout::Glyph& letter : text.glyphs) {
        const Transform atPen = snapped(transform * Transform::translation(letter.pen));
        if (!inView(atPen.bounds(Rect{}.grown(2 * text.fontSize)))) continue;
        const auto& [place, pixels] =
            textures_.glyph({letter.font, letter.character, pixelSize, paint.outline / unitsPerPixel});
        if (!place.texture) continue;
        const Rect target{pixels.origin() * unitsPerPixel,
                          Size{pixels.width * unitsPerPixel, pixels.height * unitsPerPixel}};
        batch_.add({.texture = place.texture, .gray = paint.paint.gray},
                   makeQuad(target, atPen, texCoordsOf(place, {Vec2{}, pixels.size()}), colorAt(target.y),
                            colorAt(target.top())));
    }
}

Transform Renderer::snapped(Transform transform) const {
    if (!isUnscaled(transform)) return transform;
    // Adding 0.5 and flooring rounds halves upward on both sides of zero. At 2 pixels per unit,
    // 10.3 becomes 20.6, then 21, then 10.5.
    transform.tx = std::floor(transform.tx * pixelsPerUnit_ + 0.5F) / pixelsPerUnit_;
    transform.ty = std::floor(transform.ty * pixelsPerUnit_ + 0.5F) / pixelsPerUnit_;
    return transform;
}

void Renderer::pushClip(const Rect& box) {
    clips_.push_back(box.intersection(clips_.back()));
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const Rect& clip = clips_.back();
    const Vec2 low = viewport_.origin() + clip.origin() * pixelsPerUnit_;
    const Vec2 high = viewport_.origin() + Vec2{clip.right(), clip.top()} * pixelsPerUnit_;
    const bool clipped = clips_.size() > 1;
    // Both edges are rounded before the size is taken, so boxes that share an edge meet on the
    // same pixel. Edges at 10.4 and 20.6 give 10 and 21, hence a width of 11.
    batch_.changeState([clipped, x = toInt(low.x), y = toInt(low.y), right = toInt(high.x), top = toInt(high.y)] {
        (clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
        glScissor(x, y, right - x, top - y);
    });
}

void Renderer::pushMask(const std::function<void()>& drawShape, float alphaThreshold) {
    // Most frames have no mask, so the stencil is cleared only on demand.
    if (!std::exchange(stencilCleared_, true)) {
        // glClear obeys the scissor box, so the test goes off for it; applyClip then restores the
        // current clip.
        batch_.changeState([] {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
        });
        applyClip();
    }
    changeMask(drawShape, alphaThreshold, +1);
}

// Drawing the shape again lowers the counts that pushMask raised, provided that the transform,
// threshold and clip are the same as then.
void Renderer::popMask(const std::function<void()>& drawShape, float alphaThreshold) {
    changeMask(drawShape, alphaThreshold, -1);
}

/// The stencil holds the number of masks each pixel is inside, and drawing goes on where that is all of them.
void Renderer::changeMask(const std::function<void()>& drawShape, float alphaThreshold, int change) {
    constexpr GLuint kAllBits = 0xFF;
    batch_.setAlphaThreshold(alphaThreshold);
    // Only pixels inside all the masks so far pass the test. Pushing a second mask turns 1 into 2,
    // which no longer equals the depth, so a shape that overlaps itself counts once. Popping goes
    // from 2 to 1 in the same way.
    batch_.changeState([depth = maskDepth_, change] {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, depth, kAllBits);
        glStencilOp(GL_KEEP, GL_KEEP, change > 0 ? GL_INCR : GL_DECR);
    });
    drawShape();
    batch_.setAlphaThreshold(std::nullopt);

    maskDepth_ += change;
    batch_.changeState([depth = maskDepth_] {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, depth, kAllBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        if (depth == 0) glDisable(GL_STENCIL_TEST);
    });
}

Bitmap Renderer::readPixels() const {
    Bitmap bitmap(toInt(viewport_.width), toInt(viewport_.height));
    // This reads the framebuffer, so batched quads must have been submitted before.
    glReadPixels(toInt(viewport_.x), toInt(viewport_.y), bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // GL returns the bottom row first. Of 5 rows, 0 and 4 swap, then 1 and 3, and the middle one
    // stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width, &bitmap.at(0, bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace tovrane
