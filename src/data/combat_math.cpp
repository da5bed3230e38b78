/*
 * Mirrors and scales a drawn box into a hit area around a combatant, and turns an element matchup
 * into a damage factor.
 */
#include "data/combat_math.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

bool beats(int element, int other) {
    constexpr std::array<std::pair<int, int>, 5> kStrongPairs{{{0, 2}, {1, 0}, {2, 1}, {3, 4}, {4, 3}}};
    return std::ranges::find(kStrongPairs, std::pair(element, other)) != kStrongPairs.end();
}

}  // namespace

Rect getBoundingBoxCollisionOfDirection(Facing facing, const Rect& box, Vec2 position, float scale) {
    // Facing left mirrors the box about the origin: x 10 and width 30 give -40, so it spans -40 to
    // -10.
    const float left = facing == Facing::Left ? -(box.x + box.width) : box.x;
    return {position.x + scale * left, position.y + scale * box.y, scale * box.width, scale * box.height};
}

Rect getCenterHalfBoundingBoxCollisionOfDirection(Facing facing, const Rect& box, Vec2 position) {
    const Rect whole = getBoundingBoxCollisionOfDirection(facing, box, position);
    return {whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2, whole.height / 2};
}

float getEleRelationship(int atkEle, int atkEleForce, int defEle, int defEleForce) {
    // Attacker 0 with force 20 against defender 2 with force 10 gets 1.3. As this is tested first,
    // 3 against 4 stops here and never reaches the reduced factor.
    if (beats(atkEle, defEle)) return static_cast<float>(100 + atkEleForce + defEleForce) / 100;
    if (beats(defEle, atkEle)) return static_cast<float>(100 - defEleForce) / 100;
    return 1.0f;
}

}  // namespace velmora
