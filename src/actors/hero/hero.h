#pragma once

#include <memory>

#include "actors/common/tint.h"
#include "actors/hero/hero_state.h"
#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;
class HeroMotion;
class HeroVitals;
class MoveSet;
class PartnerAi;
class Property;

enum class HeroRole { Player, Partner, Clone };
enum class Swipe { Left, Right, Down, Up };

/// The warrior or the mage in battle: played, driven by the partner AI, or a shadow clone.
class Hero : public Node {
public:
    /// `bunshinId` numbers the shadow clones from 1 to 4.
    Hero(HeroId id, HeroRole role, int bunshinId = 0);
    ~Hero() override;

    HeroId heroId() const { return id_; }
    HeroRole role() const { return role_; }
    int bunshinId() const { return bunshinId_; }
    Property& property() const;
    HeroState state() const { return state_; }
    Facing facing() const { return facing_; }
    bool isDead() const { return state_ == HeroState::Dead; }
    bool isOnGround() const;
    bool isInvincible() const;
    bool isTransformed() const { return transformed_; }
    /// From 1 to 3, by the damage taken in this room.
    int getStartLevel() const;

    void updateState(HeroState state);
    void updateDirection(Facing facing);
    /// Holds the hero and the hit boxes that it carries.
    void setPause() { setPaused(true); }
    void setResume() { setPaused(false); }
    bool isPaused() const { return paused_; }
    void setAiEnabled(bool enabled);
    /// Stands the hero up with full HP. The played hero is invincible for a moment; a partner's AI starts afresh.
    void revive();

    // Input. What the state of the moment does not allow is ignored.

    /// The pad is pressed, dragged and released.
    void moveSlidingBegan(Facing toward);
    void moveSlidingMoved(Facing toward);
    void moveSlidingEnded();
    /// A swipe that acts closes the gesture gate, so that one drag strikes once.
    void strikeSliding(Swipe swipe);
    /// The tap attack; while the gate is closed it only opens it.
    void strikeSlidingEnded();
    /// Opens or closes the gesture gate.
    void setCanAttack(bool canAttack);
    /// `index` counts from 0 to 5. Tells the player when mana is short.
    void useSkill(int index);
    /// The transformation. Its end also takes the battle scene's transformation layers down.
    void heroBunshin();
    void heroResumeNormal();

    Rect getBlockCollision(Vec2 at) const;
    Rect getCenterHalfBlockCollision(Vec2 at) const;

    // An enemy's hit, which pushes along `facing`.
    void updateHitState(AttackType type, int damage, Facing facing);
    void updateBlastState(AttackType type, int damage, Facing facing);
    /// The glow of a picked-up orb.
    void initHeroAddPoint(Hue hue);
    /// The screen strike's damage.
    void hitAllEnemyLogic();

    // For the hero's own parts.

    Armature& armature() const { return armature_; }
    HeroMotion& motion() const { return *motion_; }
    HeroVitals& vitals() const { return *vitals_; }
    MoveSet& moves() const { return *moves_; }
    /// Null unless the hero is a partner.
    PartnerAi* ai() const { return ai_.get(); }

protected:
    void update(float dt) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;

private:
    void setPaused(bool paused);
    void restartCloneFade();

    HeroId id_;
    HeroRole role_;
    int bunshinId_;
    Armature& armature_;
    std::unique_ptr<HeroMotion> motion_;
    std::unique_ptr<HeroVitals> vitals_;
    std::unique_ptr<MoveSet> moves_;
    std::unique_ptr<PartnerAi> ai_;
    HeroState state_ = HeroState::Stand;
    Facing facing_ = Facing::Right;
    bool paused_ = false;
    bool transformed_ = false;
};

}  // namespace velmora
