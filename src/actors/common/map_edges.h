#pragma once

#include "engine/core/geometry.h"

namespace velmora {

enum class MapEdge { None = 0, Top = 1, Side = 2 };

/// The edge that a body would cross with its feet at `feet`. A side counts before the top.
constexpr MapEdge edgeCrossed(Size map, Size body, Vec2 feet) {
    if (feet.x - body.width / 2 < 0 || feet.x + body.width / 2 > map.width) return MapEdge::Side;
    return feet.y + body.height > map.height ? MapEdge::Top : MapEdge::None;
}

/// Where a body ends up on its way from `from` to `to`: at an edge it slides along it.
constexpr Vec2 slideAlong(MapEdge edge, Vec2 from, Vec2 to) {
    return {edge == MapEdge::Side ? from.x : to.x, edge == MapEdge::Top ? from.y : to.y};
}

}  // namespace velmora
