/*
 * Holds the parts of the geometry that are not inline: vector length, and building, bounding and
 * inverting affine maps.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <numbers>

namespace velmora {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the axes stay exact, and no trigonometry is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // With y up, 90 degrees takes the x axis to (0, -1), which is clockwise.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Edges that run left or down pull the corner back: width 10 at scale -1 from x 0 gives x -10,
    // width 10.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kNowhere = -1e30f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {kNowhere, kNowhere}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The origin is still zero here, so apply uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

}  // namespace velmora
