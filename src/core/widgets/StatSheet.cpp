#include "core/widgets/StatSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace tovrane {
namespace {

constexpr float kRoomyRow = 34;
/// A card's rows close up no further than this while a second column can take some of them.
constexpr float kLegibleRow = 22;
constexpr int kMostColumns = 2;
constexpr float kColumnGap = 16;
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
    showColumns(std::move(text), room, 1);
}

void StatSheet::showColumns(std::string text, Size column, int columns) {
    text_ = std::move(text);
    removeAllChildren();
    const auto lines = filledLines(text_);
    const auto perColumn = (lines.size() + columns - 1) / columns;
    const float pitch = std::min(kRoomyRow, column.height / std::max(static_cast<float>(perColumn), 1.0F));
    const auto across = static_cast<float>(columns);
    setSize({across * column.width + (across - 1) * kColumnGap, static_cast<float>(perColumn) * pitch});

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [at, row] = std::div(static_cast<long>(i), static_cast<long>(perColumn));
        const float left = static_cast<float>(at) * (column.width + kColumnGap);
        const float bottom = size().height - static_cast<float>(row + 1) * pitch;
        addRow(lines[i], {left, bottom, column.width, pitch}, row % 2 == 0);
    }
}

void StatSheet::fillCard(std::string text, float width, Size smallest, float tallest) {
    // Where one column would close its rows up past legible type, a second takes half of them.
    const float rowRoom = tallest - 2 * kCardMargins.height;
    const auto needed = static_cast<float>(filledLines(text).size()) * kLegibleRow;
    const int columns = std::clamp(static_cast<int>(std::ceil(needed / std::max(rowRoom, 1.0F))), 1, kMostColumns);
    showColumns(std::move(text), {width, rowRoom}, columns);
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
