/*
 * Makes the node for a layout element by looking its kind up in a table of maker functions. A
 * maker reads the attributes that belong to its kind, with shared helpers for pictures, lettering
 * and text, and leaves those common to all nodes, such as size and place, to the caller. Reading
 * also marks an attribute as known, so a maker has to ask for each one it supports. A malformed
 * value or an unknown kind ends in a failure that names the element.
 */
#include "platform/widgets/LayoutControls.h"

#include "base/NumberText.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/GlyphLabel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"

namespace tovrane {
namespace {

void readSlice(LayoutElement& element, Sprite& sprite) {
    // "true" has to be caught before numbers() sees it, which would refuse it as no number.
    if (element.text("slice") == "true") return sprite.setSliced();
    if (const auto insets = element.numbers("slice", {1, 2, 4})) {
        // The index wraps round a short list: "8" gives 8 for all four insets, "8,4" gives 8, 4,
        // 8, 4, and four numbers are taken as they stand.
        const auto side = [&](std::size_t index) { return (*insets)[index % insets->size()]; };
        sprite.setSliced(Insets{side(0), side(1), side(2), side(3)});
    }
}

void readPictureLook(LayoutElement& element, Sprite& sprite) {
    using Flip = std::pair<bool, bool>;
    readSlice(element, sprite);
    sprite.setKeepsAspect(element.flag("fit").value_or(false));
    sprite.setAdditive(element.flag("additive").value_or(false));
    if (const auto flip =
            element.choice<Flip>("flip", {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}}))
        sprite.setFlipped(flip->first, flip->second);
}

// A layout writes a line break as a backslash and an "n", two characters that become one here.
std::string readText(LayoutElement& element) {
    constexpr std::string_view kLineBreak = "\\n";
    std::string text = element.textOrEmpty("text");
    // The search goes on from the place just replaced. That is enough, since the new line break
    // cannot begin another match.
    for (auto at = text.find(kLineBreak); at != text.npos; at = text.find(kLineBreak, at))
        text.replace(at, kLineBreak.size(), "\n");
    return text;
}

std::optional<Align> readAlign(LayoutElement& element) {
    return element.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
}

// Takes a colour and an optional width: "#000000 2" is 2 wide, "#000000" alone is 1 wide. Blanks
// separate the two, so a colour made of numbers must be written without any, as in "0,0,0 2".
void readOutline(LayoutElement& element, Label& label) {
    const auto words = splitAt(element.textOrEmpty("outline"), ' ');
    if (words.empty()) return;
    const auto color = parseColor(words.front());
    const auto width = words.size() == 1 ? 1.0 : parseNumber(words.back());
    // The count is checked too, because front() and back() would silently skip a word in the
    // middle.
    if (!color || !width || words.size() > 2) element.failValue("outline");
    label.setOutline(*color, *width);
}

void readGradient(LayoutElement& element, Label& label) {
    const auto words = splitAt(element.textOrEmpty("gradient"), ' ');
    if (words.empty()) return;
    const auto top = parseColor(words.front());
    const auto bottom = parseColor(words.back());
    // A single word would serve as both top and bottom, so only the count shows that the second
    // colour is absent.
    if (!top || !bottom || words.size() != 2) element.failValue("gradient");
    label.setGradient(*top, *bottom);
}

// Shared by labels, button titles and text fields. Only attributes that are present are applied,
// so the label's own defaults hold for the rest. The colour is called "textColor" because "color"
// is read for the node itself, which for a button is the button and not its title.
void readLettering(LayoutElement& element, Label& label) {
    if (const auto font = element.text("font")) label.setFont(*font);
    if (const auto size = element.number("fontSize")) label.setFontSize(*size);
    if (const auto color = element.color("textColor")) label.setColor(*color);
    readOutline(element, label);
    readGradient(element, label);
}

void readLabel(LayoutElement& element, Label& label) {
    readLettering(element, label);
    if (const auto align = readAlign(element)) label.setAlign(*align);
    if (const auto align = element.choice<VerticalAlign>(
            "valign",
            {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}}))
        label.setVerticalAlign(*align);
    if (const auto height = element.number("lineHeight")) label.setLineHeight(*height);
    if (const auto width = element.number("maxWidth")) label.setMaxWidth(*width);
    if (const auto size = element.number("minFontSize")) label.setMinFontSize(*size);
    label.setText(readText(element));
}

std::shared_ptr<Node> makeGroup(LayoutElement&) {
    return std::make_shared<Node>();
}

// White is only the starting colour; the caller applies "color" and "size" afterwards, as for
// other nodes.
std::shared_ptr<Node> makeColor(LayoutElement&) {
    return std::make_shared<ColorLayer>(kWhite);
}

std::shared_ptr<Node> makeImage(LayoutElement& element) {
    auto sprite = std::make_shared<Sprite>(element.textOrEmpty("image"));
    readPictureLook(element, *sprite);
    return sprite;
}

std::shared_ptr<Node> makeLabel(LayoutElement& element) {
    auto label = std::make_shared<Label>();
    readLabel(element, *label);
    return label;
}

// "first" is the character that the picture's glyphs start from, "0" when absent. It must be
// exactly one byte, so an empty value or a character of several UTF-8 bytes fails.
std::shared_ptr<Node> makeGlyphs(LayoutElement& element) {
    const std::string first = element.text("first").value_or("0");
    if (first.size() != 1) element.failValue("first");
    auto label = std::make_shared<GlyphLabel>(element.textOrEmpty("image"), element.size("cell").value_or(Size{}),
                                              first.front(), readText(element));
    label->setSpacing(element.number("spacing").value_or(0));
    return label;
}

std::shared_ptr<Node> makeButton(LayoutElement& element) {
    auto button = std::make_shared<Button>(element.textOrEmpty("image"), element.textOrEmpty("pressed"),
                                           element.textOrEmpty("dimmed"));
    readPictureLook(element, *button);
    button->setEnabled(element.flag("enabled").value_or(true));
    // Lettering without a text is for a title that the screen sets.
    constexpr const char* kLettering[] = {"text", "font", "fontSize", "textColor", "outline", "gradient", "maxWidth"};
    // title() makes the label on first use, so it is called only when one of these attributes is
    // present, and a plain picture button gets no title. Other label attributes, such as "align"
    // or "textAt", do not count: alone on a button they stay unread, and the caller then refuses
    // them as unknown.
    if (std::ranges::any_of(kLettering, [&](const char* name) { return element.text(name).has_value(); })) {
        readLabel(element, button->title());
        // "textAt" is an offset from the place title() gave the label, not a position.
        button->title().moveBy(element.point("textAt").value_or(Vec2{}));
    }
    return button;
}

std::shared_ptr<Node> makeBar(LayoutElement& element) {
    using enum FillDirection;
    auto bar = std::make_shared<ProgressBar>(element.textOrEmpty("image"));
    readPictureLook(element, *bar);
    if (const auto percent = element.number("percent")) bar->setPercent(*percent);
    if (const auto direction =
            element.choice<FillDirection>("direction", {{"right", Right}, {"left", Left}, {"up", Up}, {"down", Down}}))
        bar->setDirection(*direction);
    return bar;
}

std::shared_ptr<Node> makeList(LayoutElement& element) {
    auto list = std::make_shared<ListView>();
    if (const auto axis =
            element.choice<Axis>("axis", {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}}))
        list->setAxis(*axis);
    list->setSpacing(element.number("spacing").value_or(0));
    list->setPadding(element.number("padding").value_or(0));
    // setColumns() refuses a count below 1, hence the default of one column.
    list->setColumns(element.integer("columns").value_or(1));
    list->setCentersItems(element.flag("centered").value_or(false));
    // Without "cell", the list measures items by their own sizes.
    if (const auto cell = element.size("cell")) list->setCellSize(*cell);
    return list;
}

std::shared_ptr<Node> makeSlider(LayoutElement& element) {
    auto slider =
        std::make_shared<Slider>(element.textOrEmpty("track"), element.textOrEmpty("bar"), element.textOrEmpty("knob"));
    // integer() cuts off a fraction, so "37.9" starts the slider at 37.
    slider->setPercent(element.integer("percent").value_or(0));
    return slider;
}

// A toggle starts checked unless the layout says "false".
std::shared_ptr<Node> makeToggle(LayoutElement& element) {
    return std::make_shared<Toggle>(element.textOrEmpty("on"), element.textOrEmpty("off"),
                                    element.flag("checked").value_or(true));
}

// The field starts with an empty size, and the caller sets the real one from "size". It takes the
// lettering attributes but not the rest of a label's, so "valign" or "maxWidth" on a field stays
// unread and is refused as unknown.
std::shared_ptr<Node> makeField(LayoutElement& element) {
    auto field = std::make_shared<TextField>(Size{});
    readLettering(element, field->label());
    field->setAlign(readAlign(element).value_or(Align::Left));
    field->setMaxLength(element.integer("maxLength").value_or(0));
    field->setPlaceholder(element.textOrEmpty("placeholder"));
    field->setText(readText(element));
    return field;
}

using Maker = std::shared_ptr<Node> (*)(LayoutElement&);

// Kinds are matched by exact spelling, case included. "Layout" and "Node" both give a plain node.
// A new kind needs a maker and an entry here.
constexpr std::pair<std::string_view, Maker> kMakers[] = {
    {"Layout", makeGroup}, {"Node", makeGroup},    {"Color", makeColor},   {"Image", makeImage},
    {"Label", makeLabel},  {"Glyphs", makeGlyphs}, {"Button", makeButton}, {"Bar", makeBar},
    {"List", makeList},    {"Slider", makeSlider}, {"Toggle", makeToggle}, {"Field", makeField},
};

}  // namespace

std::shared_ptr<Node> makeControl(LayoutElement& element) {
    for (const auto& [kind, make] : kMakers)
        if (kind == element.kind()) return make(element);
    // fail() throws and is marked noreturn, so the function needs no return after the loop.
    element.fail("is no known element");
}

}  // namespace tovrane
