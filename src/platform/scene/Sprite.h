#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/render/Shader.h"
#include "platform/scene/Node.h"

namespace tovrane {

/// The borders of a nine-slice, in pixels of its picture.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture, anchored at its centre. It has its picture's size until `setSize` stretches it.
class Sprite : public Node {
public:
    Sprite();
    /// A sheet frame's name or a file's path.
    explicit Sprite(std::string_view picture);

    /// An empty name shows nothing.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& picture() const { return picture_; }
    /// The name last given to `setPicture`.
    const std::string& pictureName() const { return pictureName_; }

    /// The size then holds for every later picture.
    void setSize(Size size) override;
    /// Stretches only the middle; without insets the borders are a third of the picture each.
    void setSliced(std::optional<Insets> insets = std::nullopt);
    /// Fits the picture inside the box instead of stretching it.
    void setKeepsAspect(bool keeps) { keepsAspect_ = keeps; }
    void setFlipped(bool horizontally, bool vertically = false);
    /// Adds its light to what lies behind.
    void setAdditive(bool additive) { additive_ = additive; }

    /// A program from `Resources::shader`; null restores the usual drawing.
    void setShader(std::shared_ptr<const Shader> shader) { shader_ = {std::move(shader), {}}; }
    void setUniform(std::string_view name, double value);

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
    /// Draws `picture` over the box as this sprite would, but only what falls in `part`.
    void drawPart(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& part) const;

private:
    Insets insetsOf(const Picture& picture) const;

    Picture picture_;
    std::string pictureName_;
    ShaderState shader_;
    std::optional<Insets> insets_;
    bool sliced_ = false;
    bool stretched_ = false;
    bool keepsAspect_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool additive_ = false;
};

}  // namespace tovrane
