#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Label.h"
#include "platform/scene/TextReceiver.h"

namespace tovrane {

/// One line of editable text without a background, anchored at its centre. A tap gives it the focus; a text too long
/// for the box shows its end.
class TextField : public TextReceiver {
public:
    explicit TextField(Size size, double fontSize = Label::kDefaultFontSize);

    /// Without what an input method is still composing.
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    std::optional<std::string> shownText() const override { return text_; }
    /// Shown faintly while the field is empty.
    void setPlaceholder(std::string text);
    /// In characters; 0 leaves only the generous limit that every field has.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setAlign(Align align);
    /// For the text's font, colour and outline.
    Label& label() const;

    void focus();
    bool focused() const { return focused_; }

    /// Control characters and malformed bytes are dropped.
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void eraseLast() override;
    void focusChanged(bool focused) override;

protected:
    std::shared_ptr<Node> cloneSelf() const override;
    void arrange() override;
    void handleTouch(const Touch& touch) override;

private:
    void refresh();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    int maxLength_ = 0;
    Align align_ = Align::Left;
    bool focused_ = false;
};

}  // namespace tovrane
