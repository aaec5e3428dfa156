/*
 * Maps boxes through affine transforms, and combines and inverts those transforms.
 */
#include "platform/render/Geometry.h"

#include <limits>

namespace tovrane {

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    // The mapped sides start at one corner, so their negative parts sum to the low end and their
    // positive parts to the high end. A quarter turn of a 4 by 2 box gives sides (0, 4) and (-2,
    // 0), hence a box 2 wide and 4 high.
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    const Vec2 low{std::min(across.x, 0.0F) + std::min(up.x, 0.0F), std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
    const Vec2 high{std::max(across.x, 0.0F) + std::max(up.x, 0.0F), std::max(across.y, 0.0F) + std::max(up.y, 0.0F)};
    return {corner + low, Size{high.x - low.x, high.y - low.y}};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 shift = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFarAway = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    const Transform turn{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The shift was applied last, so it is undone first.
    return turn * translation({-tx, -ty});
}

}  // namespace tovrane
