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
