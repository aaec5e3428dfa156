#pragma once

#include <functional>
#include <vector>

#include "platform/render/QuadBatch.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureStore.h"

namespace tovrane {

struct Paint {
    Color color;
    float opacity = 1;
    bool gray = false;
    bool additive = false;
    const ShaderState* shader = nullptr;
};

struct TextPaint {
    Paint paint;
    Color top;  ///< Each line is shaded from `top` down to `bottom`.
    Color bottom;
    float outline = 0;  ///< Above 0, the letters are drawn that much fatter.
};

/// Draws in design units, back to front. It touches GL only from the first frame on.
class Renderer {
public:
    /// `viewport` is in pixels.
    void beginFrame(const Rect& viewport, Size designSize, bool clear);
    void endFrame() { batch_.submit(); }

    void drawPicture(const Picture& picture, const Rect& target, const Transform& transform, const Paint& paint);
    void fill(const Rect& target, const Transform& transform, const Paint& paint);
    /// `transform` starts from the text's top-left corner.
    void drawText(const TextLayout& text, const Transform& transform, const TextPaint& paint);
    /// Moves what is neither scaled nor turned onto whole pixels, where it is sharpest.
    Transform snapped(Transform transform) const;

    /// Confines drawing to a box on the screen.
    void pushClip(const Rect& box);
    void popClip();
    /// Confines drawing to where `drawShape` draws with an alpha above the threshold. Pop with the same shape.
    void pushMask(const std::function<void()>& drawShape, float alphaThreshold);
    void popMask(const std::function<void()>& drawShape, float alphaThreshold);

    /// The viewport as last drawn.
    Bitmap readPixels() const;
    int drawCalls() const { return batch_.drawCalls(); }
    TextureStore& textures() { return textures_; }

private:
    bool inView(const Rect& box) const { return !box.intersection(clips_.back()).empty(); }
    void applyClip();
    void changeMask(const std::function<void()>& drawShape, float alphaThreshold, int change);

    TextureStore textures_;
    QuadBatch batch_;
    Rect viewport_;
    float pixelsPerUnit_ = 1;
    std::vector<Rect> clips_;  ///< The screen first.
    int maskDepth_ = 0;
    bool stencilCleared_ = false;
};

}  // namespace tovrane
