#pragma once

#include "data/dice.h"
#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

/// Points per second squared, for everything that jumps, flies or falls.
inline constexpr float kGravity = -1200.0f;

/// Places a box that was drawn facing right, about a combatant's origin, in the space of the combatant's parent.
/// `scale` is how much larger than its animation the combatant is drawn.
Rect getBoundingBoxCollisionOfDirection(Facing facing, const Rect& box, Vec2 position, float scale = 1.0f);
/// The middle of that rectangle, half as wide and half as tall.
Rect getCenterHalfBoundingBoxCollisionOfDirection(Facing facing, const Rect& box, Vec2 position);

/// The damage factor between two elements: 0, 1 and 2 form a wheel, and 3 and 4 beat each other.
float getEleRelationship(int atkEle, int atkEleForce, int defEle, int defEleForce);

}  // namespace velmora
