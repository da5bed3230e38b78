#pragma once

#include <string_view>
#include <vector>

#include "actors/projectile/hero_strike.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;
class Hero;

/// The tilt in degrees, clockwise for a ray that faces right, of a star ray that leaves the gate `gate` at height `y`.
/// The rays fan out from the middle of the gate, up to 10 degrees at its edges.
float rayTilt(const Rect& gate, float y);

/// A hero's hit box, missile or spell: one movement, whose frame events strike. It is a child of the hero or the map.
class Bullet : public Node {
public:
    enum class Plane { Front, Back };

    /// Leaves one on the map, facing as its owner does.
    static Bullet& createBullet(Hero& owner, BulletKind kind, Vec2 at);
    /// The animations that the hero's bullets are drawn with.
    static std::vector<std::string_view> armaturesOf(HeroId hero);

    Bullet(Hero& owner, BulletKind kind, Plane plane = Plane::Front);

    BulletKind kind() const { return kind_; }
    /// It has wounded a monster, or a boss other than the dragon.
    bool hasHit() const { return strike_.hasHit(); }
    void setPause(bool paused);

protected:
    void update(float dt) override;

private:
    void launch();
    void fly(float dt);
    void arc(float dt);
    void onFrameEvent(std::string_view event);
    void releaseStarRay();
    void onComplete();
    void payForBolt() const;
    void removeBullet();
    Rect getHitCollision(std::string_view bone) const;

    Weak<Hero> owner_;
    BulletKind kind_;
    Facing facing_;
    Armature& armature_;
    HeroStrike strike_;
    Vec2 velocity_;
};

}  // namespace velmora
