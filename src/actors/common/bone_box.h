#pragma once

#include <string_view>

#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

class Armature;

/// The body: what meets the map, and what attacks hit.
inline constexpr std::string_view kBlockBone = "block";
/// An actor can be hit only while this box is at least as large as its body.
inline constexpr std::string_view kIgnoreBone = "ignore";
/// What an enemy's attack hits with.
inline constexpr std::string_view kHitBone = "hit";

/// The box of a bone on the map, for an actor that stands at `position` and is drawn `scale` times its animation.
Rect boneBoxAt(const Armature& armature, std::string_view bone, Facing facing, Vec2 position, float scale = 1);

/// Mirrors an armature, which is drawn facing right, and keeps its size.
void turnArmature(Armature& armature, Facing facing);

}  // namespace velmora
