#pragma once

#include <string>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/scene/Node.h"

namespace tovrane {

/// One line of ASCII text from a character map: a picture of equal cells, in character order from `first`, row by
/// row. Anchored at its centre. A character outside the map leaves a gap.
class GlyphLabel : public Node {
public:
    GlyphLabel(std::string_view picture, Size cell, char first, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::optional<std::string> shownText() const override { return text_; }
    /// Added between characters; negative draws them closer.
    void setSpacing(double spacing);

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Picture map_;
    Size cell_;
    char first_;
    float spacing_ = 0;
    std::string text_;
};

}  // namespace tovrane
