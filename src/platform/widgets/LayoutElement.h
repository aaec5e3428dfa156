#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Geometry.h"

namespace tovrane {

/// One element of a layout with its styles applied. Reading an attribute marks it as understood; a reader gives
/// nothing for an absent attribute and fails for a malformed one.
class LayoutElement {
public:
    explicit LayoutElement(std::string kind) : kind_(std::move(kind)) {}

    const std::string& kind() const { return kind_; }
    std::vector<LayoutElement>& children() { return children_; }
    void set(const std::string& attribute, std::string value) { attributes_[attribute].value = std::move(value); }

    std::optional<std::string> text(std::string_view attribute);
    std::string textOrEmpty(std::string_view attribute) { return text(attribute).value_or(""); }
    std::optional<double> number(std::string_view attribute);
    std::optional<int> integer(std::string_view attribute);
    /// Numbers between commas, as many as one of `counts`.
    std::optional<std::vector<float>> numbers(std::string_view attribute, std::initializer_list<std::size_t> counts);
    std::optional<Vec2> point(std::string_view attribute);
    std::optional<Size> size(std::string_view attribute);
    /// A point of a box, by name or as fractions.
    std::optional<Vec2> boxPoint(std::string_view attribute);
    std::optional<Color> color(std::string_view attribute);
    std::optional<bool> flag(std::string_view attribute);

    template <class T>
    std::optional<T> choice(std::string_view attribute, std::initializer_list<std::pair<std::string_view, T>> options) {
        const std::optional<std::string> value = text(attribute);
        if (!value) return std::nullopt;
        for (const auto& [name, meaning] : options)
            if (name == *value) return meaning;
        failValue(attribute);
    }

    void requireAllRead() const;
    [[noreturn]] void failValue(std::string_view attribute) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Attribute {
        std::string value;
        bool read = false;
    };

    std::string kind_;
    std::map<std::string, Attribute, std::less<>> attributes_;
    std::vector<LayoutElement> children_;
};

/// "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a".
std::optional<Color> parseColor(std::string_view text);

/// The pieces between separators, without the blanks round them and without the empty ones.
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace tovrane
