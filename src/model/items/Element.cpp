/*
 * Looks up an element's display name and hit colour in one table.
 */
#include "model/items/Element.h"

namespace tovrane {
namespace {

struct Look {
    std::string_view name;
    HitColor color;
};

// Indexed by enumerator, so the rows must follow the order of `Element`.
constexpr std::array<Look, 6> kLooks{{
    {"", {255, 255, 255}},
    {"火焰", {255, 0, 0}},
    {"自然", {0, 255, 0}},
    {"电击", {255, 0, 255}},
    {"神圣", {255, 255, 0}},
    {"灵气", {0, 0, 255}},
}};
constexpr Look kPhysical{"物理", {255, 255, 255}};

const Look& lookOf(Element element) {
    const auto index = static_cast<std::size_t>(element);
    // Values outside the table, negative ones too, get the physical look.
    return index < kLooks.size() ? kLooks[index] : kPhysical;
}

}  // namespace

std::string_view elementName(Element element) {
    return lookOf(element).name;
}

HitColor dmgColor(Element element) {
    return lookOf(element).color;
}

}  // namespace tovrane
