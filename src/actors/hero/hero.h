#pragma once

#include "actors/common/tint.h"
#include "actors/hero/hero_state.h"
#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class Property;

enum class HeroRole { Player, Partner, Clone };

/// The warrior or the mage in battle: played, driven by the partner AI, or a shadow clone.
class Hero : public Node {
public:
    Hero(HeroId id, HeroRole role);

    HeroId heroId() const { return id_; }
    HeroRole role() const { return role_; }
    Property& property() const;
    HeroState state() const { return state_; }
    Facing facing() const { return facing_; }
    bool isDead() const { return state_ == HeroState::Dead; }
    bool isInvincible() const;

    void updateState(HeroState state);
    void updateDirection(Facing facing);
    void setPause();
    void setResume();
    void setAiEnabled(bool enabled);

    Rect getBlockCollision(Vec2 at) const;
    Rect getCenterHalfBlockCollision(Vec2 at) const;

    // An enemy's hit, which pushes along `facing`.
    void updateHitState(AttackType type, int damage, Facing facing);
    void updateBlastState(AttackType type, int damage, Facing facing);
    /// The glow of a picked-up orb.
    void initHeroAddPoint(Hue hue);
    /// The screen strike's damage.
    void hitAllEnemyLogic();

private:
    HeroId id_;
    HeroRole role_;
    HeroState state_ = HeroState::Stand;
    Facing facing_ = Facing::Right;
};

}  // namespace velmora
