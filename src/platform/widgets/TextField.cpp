/*
 * Keeps the committed text and the input method's unfinished composition as two strings, and shows
 * them in two labels with a caret behind. Edits change the strings and end in refresh, which fills
 * the labels and requests an arrange; arrange then places the three parts from the labels'
 * measured widths.
 */
#include "platform/widgets/TextField.h"

#include "base/Utf8.h"
#include "platform/actions/Actions.h"
#include "platform/render/CodePoints.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Stage.h"

namespace tovrane {
namespace {

constexpr const char* kTextName = "text";
constexpr const char* kCompositionName = "composition";
constexpr const char* kCaretName = "caret";
constexpr float kMargin = 6;
constexpr float kCaretWidth = 2;
constexpr double kCaretBlinkSeconds = 1;
constexpr int kPlaceholderOpacity = 110;
constexpr int kCompositionOpacity = 190;
/// Bounds what one paste can put into a field without a limit of its own.
constexpr int kLongestText = 256;

bool isPrintable(char32_t character) {
    return character >= U' ' && character != 0x7F && character != kMalformedCharacter;
}

}  // namespace

TextField::TextField(Size size, double fontSize) {
    const auto addPart = [this](const std::shared_ptr<Node>& part, const char* name) {
        part->setName(name);
        part->setAnchor({0, 0.5});
        addChild(part);
    };
    addPart(std::make_shared<Label>("", fontSize), kTextName);
    addPart(std::make_shared<Label>("", fontSize), kCompositionName);
    addPart(std::make_shared<ColorLayer>(kWhite, Size{}), kCaretName);
    find(kCompositionName).setOpacity(kCompositionOpacity);
    find(kCaretName).hide();
    resizeBox(size);
    setAnchor(kAnchorCenter);
    setClipsChildren(true);
    setTouchable(true);
}

Label& TextField::label() const {
    return find<Label>(kTextName);
}

void TextField::setText(std::string_view text) {
    // Emptied first, so that the new text has the whole limit as its room; it then passes the same
    // filter as typed text.
    text_.clear();
    insertText(text);
}

void TextField::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    refresh();
}

void TextField::setAlign(Align align) {
    align_ = align;
    requestArrange();
}

void TextField::focus() {
    Stage::current().setTextFocus(this);
}

void TextField::insertText(std::string_view text) {
    int room = (maxLength_ > 0 ? maxLength_ : kLongestText) - SubStringGetTotalIndex(text_);
    while (!text.empty() && room > 0) {
        const std::string_view before = text;
        // takeCodePoint has already moved `text` on, so a dropped character ends up neither in the
        // field nor in the count. With room for 2, "x", a line break and "y" add "xy".
        if (!isPrintable(takeCodePoint(text))) continue;
        text_ += before.substr(0, before.size() - text.size());
        --room;
    }
    // Inserting ends the composition. This also does the refresh, even when nothing was added.
    setComposition({});
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::eraseLast() {
    // While it composes, the input method does its own erasing.
    if (!composition_.empty() || text_.empty()) return;
    // The index of the last character's first byte counts from 1, so one less is the length of
    // what stays: "aé" has 3 bytes, its last character starts at byte 2, and 1 byte is kept.
    text_.resize(static_cast<std::size_t>(SubStringGetTrueIndex(text_, SubStringGetTotalIndex(text_)) - 1));
    refresh();
}

void TextField::focusChanged(bool focused) {
    focused_ = focused;
    Node& caret = find(kCaretName);
    // Ends the blinking before visibility is set, so that a blink left running can neither change
    // it afterwards nor overlap the new one.
    caret.stopActions();
    caret.setVisible(focused);
    if (focused)
        caret.run(act::sequence({act::delay(kCaretBlinkSeconds / 2), act::forever(act::blink(kCaretBlinkSeconds, 1))}));
    setComposition({});
}

void TextField::refresh() {
    const bool blank = text_.empty() && composition_.empty();
    label().setText(blank ? placeholder_ : text_);
    label().setOpacity(blank ? kPlaceholderOpacity : kOpaque);
    find<Label>(kCompositionName).setText(composition_);
    requestArrange();
}

void TextField::arrange() {
    Label& text = label();
    auto& composition = find<Label>(kCompositionName);
    Node& caret = find(kCaretName);
    composition.setFontSize(text.fontSize());
    composition.setColor(text.color());
    caret.setSize({kCaretWidth, text.fontSize()});
    caret.setColor(text.color());

    const float width = text.size().width + composition.size().width;
    const float spare = size().width - 2 * kMargin - width;
    // Negative spare room moves the start left until the end meets the right margin. In a box 200
    // wide, a text of 100 leaves 88 to share out by alignment; one of 220 leaves -32 and starts at
    // -26, ending at 194.
    const Vec2 start{kMargin + (spare > 0 ? spare * shareBefore(align_) : spare), size().height / 2};
    text.setPosition(start);
    composition.setPosition(start + Vec2{text.size().width, 0});
    // In an empty field the label holds the placeholder, so the caret stands just before it
    // instead of after its width.
    caret.setPosition(start + Vec2{text_.empty() && composition_.empty() ? -kCaretWidth : width, 0});
}

std::shared_ptr<Node> TextField::cloneSelf() const {
    auto copy = std::make_shared<TextField>(*this);
    copy->focused_ = false;
    return copy;
}

void TextField::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) focus();
    TextReceiver::handleTouch(touch);
}

}  // namespace tovrane
