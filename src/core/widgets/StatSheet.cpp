#include "core/widgets/StatSheet.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace tovrane {
namespace {

constexpr float kRoomyRow = 34;
constexpr float kLargestType = 22;
/// Type is this much smaller than a row that has closed up on it.
constexpr float kLeading = 1;
constexpr float kIndent = 10;

/// Around a sheet on a card. The card's frets reach 36 units in from each corner (its hairline lies 12 in, and a
/// fret is 23 long from there), so the first and last rows stay 10 units clear of them; at the sides only the gold
/// edge, 5 units deep, is in the way.
constexpr Size kCardMargins{30, 46};

constexpr Color kNameColor = Color::hex(0xc4d4e4);
constexpr Color kTraitColor = Color::hex(0x8fe8d0);
constexpr Color kDrawbackColor = Color::hex(0xff8a7a);

std::vector<std::string_view> filledLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(text, '\n')) {
        if (!line.empty()) lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}

}  // namespace

void StatSheet::showLines(std::string text, Size room) {
    text_ = std::move(text);
    removeAllChildren();
    const auto lines = filledLines(text_);
    const auto rows = static_cast<float>(lines.size());
    const float pitch = std::min(kRoomyRow, room.height / std::max(rows, 1.0F));
    setSize({room.width, rows * pitch});

    float bottom = size().height;
    for (std::size_t i = 0; i < lines.size(); ++i)
        addRow(lines[i], {0, bottom -= pitch, room.width, pitch}, i % 2 == 0);
}

void StatSheet::fillCard(std::string text, float width, Size smallest, float tallest) {
    showLines(std::move(text), {width, tallest - 2 * kCardMargins.height});
    const Size card{std::max(smallest.width, size().width + 2 * kCardMargins.width),
                    std::max(smallest.height, size().height + 2 * kCardMargins.height)};
    parent()->setSize(card);
    // A short sheet sits in the middle of a card of the smallest size.
    setPosition(Size{card.width - size().width, card.height - size().height}.center());
}

void StatSheet::addRow(std::string_view line, Rect place, bool striped) {
    if (striped) {
        Sprite& stripe = addChild(std::make_shared<Sprite>("ui/stripe.png"), -1);
        stripe.setSliced();
        stripe.setSize(place.size());
        stripe.setPosition(place.center());
    }
    const float type = std::min(kLargestType, std::floor(place.height - kLeading));
    const Rect inner{place.x + kIndent, place.y, place.width - 2 * kIndent, place.height};
    const auto write = [&](std::string_view words, Vec2 side, Color color) -> Label& {
        Label& label = add<Label>(std::string(words), type);
        label.setAnchor(side);
        label.setPosition(inner.origin() + inner.size().at(side));
        label.setColor(color);
        return label;
    };

    const std::size_t gap = line.rfind(' ');
    const bool hasValue = gap != std::string_view::npos;
    const Label& name = write(line.substr(0, gap), {0, 0.5}, hasValue ? kNameColor : kTraitColor);
    if (!hasValue) return;
    const std::string_view value = line.substr(gap + 1);
    write(value, {1, 0.5}, value.starts_with('-') ? kDrawbackColor : kWhite)
        .setMaxWidth(inner.width - name.size().width - kIndent);
}

}  // namespace tovrane
