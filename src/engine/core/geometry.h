#pragma once

#include <algorithm>

namespace velmora {

/// A point or a displacement, with y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// An extent in points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

/// An upright rectangle. It contains its edges; an empty one intersects nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    constexpr Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }

    /// The shared area; empty when there is none.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }

    /// The smallest rectangle round both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright rectangle round the image of `rect`.
    Rect bounds(const Rect& rect) const;
    /// A collapsed transform has no inverse; its result maps every point far outside any screen.
    Transform inverse() const;

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

}  // namespace velmora
