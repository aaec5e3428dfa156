/*
 * Turns the attribute texts of a layout element into typed values. text() finds an attribute and
 * marks it as read; numbers() and choice() parse what it gives, and narrower readers such as
 * integer() and flag() go through those. An absent attribute gives nothing and leaves the default
 * to the caller, while a malformed one throws a Failure that names the element. Once the reading
 * is done, requireAllRead() refuses whatever no reader asked for.
 */
#include "platform/widgets/LayoutElement.h"

#include <charconv>

#include <fmt/core.h>

#include "base/Failure.h"
#include "base/NumberText.h"

namespace tovrane {
namespace {

/// Empty when any piece is not a number.
std::vector<float> parseNumbers(std::string_view text) {
    std::vector<float> values;
    // Blank pieces are already dropped by splitAt(), so "1,,2" counts as two numbers.
    for (const std::string& piece : splitAt(text, ',')) {
        const std::optional<double> value = parseNumber(piece);
        if (!value) return {};
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::optional<Color> parseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so stopping early means a bad
    // one. An empty text, or too many digits, passes this test and is refused by the length checks
    // below.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::hex(value);
    // The last two digits are the opacity: "#11223380" splits into 0x112233 and 0x80.
    if (digits.size() == 8) return Color::hex(value >> 8, static_cast<std::uint8_t>(value));
    return std::nullopt;
}

}  // namespace

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // With no separator left, find() gives npos and substr() takes all the rest.
        const std::string_view piece = text.substr(0, text.find(separator));
        // The extra 1 removes the separator; min() covers the last piece, which has none after it.
        // Split at commas, " a, ,b" gives "a" and "b".
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const std::size_t first = piece.find_first_not_of(' ');
        if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    }
    return pieces;
}

std::optional<Color> parseColor(std::string_view text) {
    if (text.starts_with('#')) return parseHexColor(text.substr(1));
    std::vector<float> channels = parseNumbers(text);
    // Three channels mean a fully opaque colour.
    if (channels.size() == 3) channels.push_back(255);
    // The range must be checked before the conversion below, since casting a float that does not
    // fit a byte is undefined. Unreadable numbers arrive as an empty list and fail on the count.
    if (channels.size() != 4 || std::ranges::any_of(channels, [](float level) { return level < 0 || level > 255; }))
        return std::nullopt;
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(channels[index]); };
    return Color{byte(0), byte(1), byte(2), byte(3)};
}

// A present but empty attribute gives an empty string, not nothing.
std::optional<std::string> LayoutElement::text(std::string_view attribute) {
    const auto found = attributes_.find(attribute);
    if (found == attributes_.end()) return std::nullopt;
    found->second.read = true;
    return found->second.value;
}

std::optional<std::vector<float>> LayoutElement::numbers(std::string_view attribute,
                                                         std::initializer_list<std::size_t> counts) {
    const std::optional<std::string> value = text(attribute);
    if (!value) return std::nullopt;
    std::vector<float> values = parseNumbers(*value);
    // An unreadable number leaves the list empty, and 0 is not among the counts that readers ask
    // for, so this one test catches both faults. It also lets callers use front() and back()
    // unchecked.
    if (std::ranges::find(counts, values.size()) == counts.end()) failValue(attribute);
    return values;
}

std::optional<double> LayoutElement::number(std::string_view attribute) {
    const auto values = numbers(attribute, {1});
    return values ? std::optional<double>(values->front()) : std::nullopt;
}

std::optional<int> LayoutElement::integer(std::string_view attribute) {
    const auto value = number(attribute);
    // The cast cuts toward zero: "2.7" gives 2 and "-2.7" gives -2.
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<Vec2> LayoutElement::point(std::string_view attribute) {
    const auto values = numbers(attribute, {2});
    return values ? std::optional(Vec2{values->front(), values->back()}) : std::nullopt;
}

std::optional<Size> LayoutElement::size(std::string_view attribute) {
    const auto value = point(attribute);
    return value ? std::optional(Size{value->x, value->y}) : std::nullopt;
}

std::optional<Vec2> LayoutElement::boxPoint(std::string_view attribute) {
    // A comma tells fractions from a name: "0.25,1" is a quarter along the top edge. An absent
    // attribute has no comma, and choice() then gives nothing.
    if (textOrEmpty(attribute).find(',') != std::string::npos) return point(attribute);
    return choice<Vec2>(attribute, {{"center", kAnchorCenter},
                                    {"left", {0, 0.5}},
                                    {"right", {1, 0.5}},
                                    {"top", {0.5, 1}},
                                    {"bottom", {0.5, 0}},
                                    {"top-left", {0, 1}},
                                    {"top-right", {1, 1}},
                                    {"bottom-left", {0, 0}},
                                    {"bottom-right", {1, 0}}});
}

std::optional<Color> LayoutElement::color(std::string_view attribute) {
    const std::optional<std::string> value = text(attribute);
    if (!value) return std::nullopt;
    const std::optional<Color> parsed = parseColor(*value);
    if (!parsed) failValue(attribute);
    return parsed;
}

std::optional<bool> LayoutElement::flag(std::string_view attribute) {
    return choice<bool>(attribute, {{"true", true}, {"false", false}});
}

void LayoutElement::requireAllRead() const {
    // fail() throws, so only the first unread attribute in alphabetical order is reported.
    for (const auto& [name, attribute] : attributes_)
        if (!attribute.read) fail(fmt::format("has the unknown attribute \"{}\"", name));
}

// The attribute must be present, as the result of find() is used unchecked. Call this only after a
// reader has found it.
void LayoutElement::failValue(std::string_view attribute) const {
    fail(fmt::format("cannot have {}=\"{}\"", attribute, attributes_.find(attribute)->second.value));
}

// Gives messages such as <Label name="price"> has the unknown attribute "colour". The name is
// looked up directly, so it is not marked as read.
void LayoutElement::fail(std::string_view problem) const {
    const auto name = attributes_.find("name");
    const std::string named = name == attributes_.end() ? "" : fmt::format(" name=\"{}\"", name->second.value);
    throw Failure(fmt::format("<{}{}> {}", kind_, named, problem));
}

}  // namespace tovrane
