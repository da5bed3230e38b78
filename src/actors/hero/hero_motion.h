#pragma once

#include <optional>

#include "actors/common/map_edges.h"
#include "actors/hero/hero_state.h"

namespace velmora {

class Hero;

/// How one kind of hero moves. In the air, a state that is in none of the sets keeps its velocity.
struct Gait {
    float walkSpeed;
    float plungeGravity;
    HeroStates falling;   ///< Under gravity, and turned into a fall once they stop rising.
    HeroStates sinking;   ///< Air attacks, which drift down.
    HeroStates sliding;   ///< Knocked along the ground or through the air.
    HeroStates leaping;   ///< On the arc of a skill, which passes through platforms.
    HeroStates spinning;  ///< Steered at half speed, and never off an edge.
    HeroStates landing;   ///< Those that a floor stops.
};

/// A hero's walking, jumping, falling and landing on the room's map.
class HeroMotion {
public:
    explicit HeroMotion(Hero& hero) : hero_(hero) {}

    void update(float dt);

    bool isOnGround() const { return onGround_; }
    /// The pad is held, or the AI walks.
    bool isMoving() const { return moving_; }
    void setMoving(bool moving) { moving_ = moving; }
    bool hasJumpLeft() const;
    /// A partner in mid-warp neither falls nor walks, though its AI may want it to.
    void setCarried(bool carried) { carried_ = carried; }

    // What entering a state does.

    void standOnGround();
    void halt() { velocity_ = {}; }
    void stopRising() { velocity_.y = 0; }
    void leaveGround() { onGround_ = false; }
    /// Leaves the ground in a way that counts as the first jump.
    void takeOff();
    void jump();
    void leap();
    void stagger();
    void knockAway();

    // What a frame event does.

    /// Stops at the map's sides and, on the ground, at a ledge.
    void stepForward(float distance);
    /// Both stop at the map's edges.
    void stepUp(float distance);
    void teleportForward(float distance);

private:
    struct Flight;

    const Gait& gait() const;
    float walkSpeed() const;
    std::optional<Flight> flight() const;

    void walk(float dt);
    void fallOffLedge();
    void fly(float dt);
    std::optional<Vec2> landingPoint(Vec2 target) const;
    void land();

    Size bodySize() const;
    MapEdge edgeAt(Vec2 point) const;
    bool isPastLedge(Vec2 point) const;
    void slideTo(Vec2 target);
    void placeInside(Vec2 target);

    Hero& hero_;
    Vec2 velocity_;
    int jumpCount_ = 0;
    bool onGround_ = true;
    bool moving_ = false;
    bool carried_ = false;
};

}  // namespace velmora
