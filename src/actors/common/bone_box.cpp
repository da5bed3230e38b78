/*
 * Places a bone's box on the map and mirrors armatures through the sign of their x scale.
 */
#include "actors/common/bone_box.h"

#include <cmath>

#include "data/combat_math.h"
#include "engine/skeleton/armature.h"

namespace velmora {

Rect boneBoxAt(const Armature& armature, std::string_view bone, Facing facing, Vec2 position, float scale) {
    return getBoundingBoxCollisionOfDirection(facing, armature.boneBox(bone), position, scale);
}

void turnArmature(Armature& armature, Facing facing) {
    // The absolute value drops an earlier mirroring, so repeated turns never add up.
    armature.setScale(Vec2{signOf(facing) * std::abs(armature.scale().x), armature.scale().y});
}

}  // namespace velmora
