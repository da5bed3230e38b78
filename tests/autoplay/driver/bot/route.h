#pragma once

#include <optional>

#include "actors/props/exit.h"
#include "engine/core/geometry.h"

namespace velmora {

class GameLayer;

/// A stretch of ground or a platform, in map points.
struct Floor {
    float y = 0;
    float left = 0;
    float right = 0;

    bool operator==(const Floor&) const = default;
};

/// The one that a body at `point` stands on, or would fall onto.
Floor floorUnder(const GameLayer& layer, Vec2 point);

/// The next thing to do on the way to another floor: walk to `x`, and there take a ladder or step off the edge.
struct Leg {
    struct LadderEnd {
        ExitType end;
        int number;
    };

    float x = 0;
    std::optional<LadderEnd> ladder;
};

/// The first leg from `from` to `to`, which lie over different floors.
Leg firstLeg(GameLayer& layer, Vec2 from, Vec2 to);

}  // namespace velmora
