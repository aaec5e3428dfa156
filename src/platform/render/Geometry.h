#pragma once

#include <algorithm>
#include <cstdint>

namespace tovrane {

/// A point or an offset in design units; y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorCenter{0.5, 0.5};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at `fraction` of a box of this size: (0, 0) is its lower-left corner, (1, 1) its upper-right.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(kAnchorCenter); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto left, auto bottom, auto w, auto h) : Rect(Vec2{left, bottom}, Size{w, h}) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool empty() const { return size().empty(); }
    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        return {low, Size{std::max(0.0F, std::min(right(), other.right()) - low.x),
                          std::max(0.0F, std::min(top(), other.top()) - low.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 255 and are not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box round the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has no inverse: the result then sends every point out of reach.
    Transform inverse() const;
};

}  // namespace tovrane
