/*
 * Stacks tinted option sprites over a box and copies the chosen option's text into the box's own
 * label. Options, their labels and their tags share one numbering from 1, in the order of
 * `addLabel`. A touch on the box repaints and shows the menu; a touch that ends on an option
 * selects it, tells the listener and hides the menu.
 */
#include "core/widgets/DropDownList.h"

#include "platform/scene/Sprite.h"

namespace tovrane {

namespace {

// Tints of an option's picture.
constexpr Color DROPDOWNLIST_NORMAL_COLOR{128, 128, 128};
constexpr Color DROPDOWNLIST_SELECTED_COLOR{200, 200, 200};
constexpr Color DROPDOWNLIST_HIGHLIGHT_COLOR{0, 0, 0};

/// How far the card behind the open options reaches beyond them.
constexpr float kCardMargin = 10;
constexpr Insets kCardInsets{40, 40, 40, 40};

}  // namespace

DropDownList::DropDownList(const std::shared_ptr<Label>& label, Size size)
    : showLabel_(addChild(label)), mainMenu_(add()), card_(mainMenu_.add<Sprite>("ui/tooltip.png")) {
    setSize(size);
    showLabel_.setPosition(size.center());
    card_.setSliced(kCardInsets);
    card_.setAnchor({});
    card_.setPosition({-kCardMargin, size.height - kCardMargin});
    // Stays hidden until the first `addLabel`, so that an empty list opens without a bare card.
    card_.hide();
    mainMenu_.hide();
    onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) open();
    });
}

// Leaves the box's text alone, even for option 1, which counts as selected from the start.
void DropDownList::addLabel(const std::shared_ptr<Label>& label) {
    selectLabels_.push_back(label.get());
    const int index = static_cast<int>(selectLabels_.size());

    auto& option = mainMenu_.add<Sprite>("ui/option.png");
    option.setSliced();
    option.setSize(size());
    option.setAnchor({});
    option.setColor(DROPDOWNLIST_NORMAL_COLOR);
    option.setName("option");
    option.setTag(index);
    // With a height of 40, option 1 sits at 40, just above the box, and option 2 at 80. The card
    // for both starts at 30 and is 100 high, which leaves 10 free at either end.
    option.setY(size().height * static_cast<float>(index));
    // The tint is the option's alone: its gold edge and its words keep their colours.
    auto& edge = option.add<Sprite>("ui/option_edge.png");
    edge.setSliced();
    edge.setSize(size());
    edge.setAnchor({});
    option.addChild(label).setPosition(size().center());
    option.onTouch([this, index](const Touch& touch) { touchOption(index, touch); });
    options_.push_back(&option);

    card_.show();
    card_.setSize({size().width + 2 * kCardMargin, size().height * static_cast<float>(index) + 2 * kCardMargin});
}

void DropDownList::setSelectedIndex(int index) {
    lastSelectedIndex_ = index;
    paintOptions();
    // An index outside the options is still stored, but the box keeps its text and no option is
    // highlighted.
    if (index >= 1 && index <= std::ssize(selectLabels_)) showLabel_.setText(selectLabels_[index - 1]->text());
}

void DropDownList::open() {
    paintOptions();
    mainMenu_.show();
}

void DropDownList::touchOption(int index, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) touch.target.setColor(DROPDOWNLIST_SELECTED_COLOR);
    // Takes back the pressed tint; the selection is as before.
    if (touch.phase == TouchPhase::Cancelled) paintOptions();
    if (touch.phase != TouchPhase::Ended) return;
    setSelectedIndex(index);
    // Runs after the selection is stored, so the listener can read the new index and text.
    if (onRefresh_) onRefresh_();
    mainMenu_.hide();
}

void DropDownList::paintOptions() {
    for (Sprite* option : options_) {
        option->setColor(option->tag() == lastSelectedIndex_ ? DROPDOWNLIST_HIGHLIGHT_COLOR
                                                             : DROPDOWNLIST_NORMAL_COLOR);
    }
}

}  // namespace tovrane
