#pragma once

#include <string_view>

#include "actors/boss/boss_state.h"
#include "actors/common/map_edges.h"

namespace velmora {

class OrdinaryBoss;

/// How an ordinary boss walks, flies, falls and is knocked about, within the map.
class BossMotion {
public:
    explicit BossMotion(OrdinaryBoss& boss) : boss_(boss) {}

    /// False from being thrown until the landing. It stays true while a flier flies.
    bool isOnGround() const { return onGround_; }

    void onEnter(BossState state);
    void onFrameEvent(std::string_view event);

    // The parts of a tick.

    /// Lets a walker with no floor under it fall.
    void checkFooting();
    /// Sets this tick's speed from the boss's HP.
    void BossAI_DateUpdate();
    /// Aims a flier at the hero.
    void BossFlyAIDateUpdate();
    /// Raises this tick's speed to a dash's.
    void dash(float speed);
    float speed() const { return speed_; }
    /// Moves along the facing, and turns round at a wall.
    void step(float dt);
    void flydown(float dt);
    /// Turns a boss that sticks out of the map's side back into it.
    void BossAI_sideUpdate();

    /// The edge of the map that the boss would cross at `feet`.
    MapEdge edgeAt(Vec2 feet) const;
    /// Takes a step that the picture follows smoothly.
    void glideTo(Vec2 feet);
    /// The height of the floor that the boss would land on.
    float floorHeight() const;

private:
    OrdinaryBoss& boss_;
    float speed_ = 0;
    float flyVerticalSpeed_ = 0;
    float fallVelocity_ = 0;
    bool onGround_ = true;
};

}  // namespace velmora
