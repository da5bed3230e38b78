#pragma once

#include <cmath>
#include <optional>

#include "engine/core/geometry.h"

namespace velmora {

/// The space round a monster or boss: a box, or without a `y` a disc with the radius `x`.
struct Reach {
    float x = 0;
    std::optional<float> y;

    /// `gap` leads from the monster or boss to the hero.
    bool covers(Vec2 gap) const {
        return y ? std::abs(gap.x) <= x && std::abs(gap.y) <= *y : gap.x * gap.x + gap.y * gap.y <= x * x;
    }
};

}  // namespace velmora
