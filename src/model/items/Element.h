#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tovrane {

/// What an attack is made of. An elemental attack meets the matching resistance instead of armour.
enum class Element { None, Fire, Nature, Thunder, Holy, Ghost };

/// The elements that can be resisted, in the order of `resist1` to `resist5`.
inline constexpr std::array<Element, 5> kElements{Element::Fire, Element::Nature, Element::Thunder, Element::Holy,
                                                  Element::Ghost};

struct HitColor {
    std::uint8_t r, g, b, a = 255;

    bool operator==(const HitColor&) const = default;
};

/// Empty for `Element::None`.
std::string_view elementName(Element element);
HitColor dmgColor(Element element);

}  // namespace tovrane
