#pragma once

#include "engine/core/geometry.h"

namespace velmora {

class Enemy;

/// Moves one monster over the room's map, a step at a time. Where it goes is for its AI to say.
class EnemyMotion {
public:
    explicit EnemyMotion(Enemy& enemy) : enemy_(enemy) {}

    // Both take one step the way the monster faces, or stay and return false where the map forbids it.
    bool walk(float speed, float dt);
    /// `climb` is the upward part of `speed`.
    bool fly(float speed, float climb, float dt);

    /// The shove of a plain hit.
    void attackHitMove(float dt);
    /// One displacement of a hit animation.
    void knock(Vec2 offset);
    /// One step of a fall; true when it has landed.
    bool flydown(float dt);

    /// Turns a monster that sticks out of the map's side back into it.
    void EnemyAI_sideUpdate();
    bool hasNoFloor() const;

private:
    bool fitsInMap(Vec2 target) const;
    bool tryWalkTo(Vec2 target);
    bool tryFlyTo(Vec2 target);

    Enemy& enemy_;
    /// Kept from one fall to the next, landings included.
    float fallVelocity_ = 0;
};

}  // namespace velmora
