#pragma once

#include <memory>
#include <optional>

#include "actors/common/status_effects.h"
#include "actors/common/tint.h"
#include "actors/monster/enemy_state.h"
#include "data/attributes/foe_property.h"
#include "data/goods/drop.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;
class EnemyAi;
class EnemyMotion;
class HpBar;
enum class HitForce;

/// One regular monster of a room, or an ore or a rat of the mining mode. It thinks and moves ten times a second.
class Enemy : public Node {
public:
    /// `kind` is an id of the monster catalogue. Null when it has no record, or the record names no armature.
    static Ref<Enemy> createEnemy(int kind, int level);
    /// A rat's bomb or pick, which bosses that bomb throw too.
    static constexpr std::string_view kMissileArmature = "e08";

    /// The animations that a monster of `kind` is drawn with, its missile's too.
    static std::vector<std::string_view> armaturesOf(int kind);
    /// Whether such a monster ends its attacks with a thrown bomb or pick.
    static bool throwsMissiles(const FoeBase& record);

    explicit Enemy(const EnemyProperty& property);
    ~Enemy() override;

    const EnemyProperty& property() const { return enemyProperty_; }
    int kind() const { return enemyProperty_.record().id; }
    EnemyType type() const { return enemyProperty_.record().type; }
    EnemyState state() const { return state_; }
    Facing facing() const { return direction_; }
    /// True once its death has played out or it has escaped; the play layer then removes it.
    bool getDead() const { return dead_; }

    void updateDirection(Facing facing);
    /// Ignored while paused or dying.
    void updateState(EnemyState state);
    void setPause();
    void setResume();
    bool isPaused() const { return paused_; }

    /// A hero's hit.
    void hitSetState(HitType hit, int damage);
    /// A hero's miss.
    void addMiss();
    void initEnemyDebuff(DebuffType type);

    Rect getBlockCollision(Vec2 at) const;
    Rect getCenterHalfBlockCollision(Vec2 at) const;
    Rect getIgnoreCollision(Vec2 at) const;

    /// An ore that a rat has robbed of its drop.
    bool getLoseDrop() const { return loseDrop_; }
    /// A mining rat that carries such a drop.
    bool getIsMouseGetDrop() const { return isMouseGetDrop_; }

protected:
    void eachOwnPicture(const PictureVisitor& visit) const override;

private:
    friend class EnemyAi;
    friend class EnemyMotion;

    void myupdate(float dt);
    void animationEvent();
    /// Ends a hit reaction.
    void recover();
    void moveTo(Vec2 target);
    Size bodySize() const;
    void updateColor();

    void loseHp(int damage);
    void updateEnemyDebuff();
    void createEnemyDebuff(DebuffType type);
    void onFrameEvent(std::string_view event);
    float getEnemyActionFactor() const;
    void strikeWith(const Armature& armature, HitForce force);
    void createEnemyTX();
    void attackOre();

    void retire();
    /// Leaves the room with a stolen ore.
    void escape();
    void addEnemyDrop();
    void dropGoods();

    EnemyProperty enemyProperty_;
    /// Carries all that is drawn, and trails the steps so that they look smooth.
    Node& figure_;
    Armature& armature_;
    HpBar& hpBar_;
    /// A rat's bomb, while one is under way.
    Ref<Armature> txArmature_;
    /// The body still holds the end of the throw: no hit, fall or new action has taken it since.
    bool throwing_ = false;
    std::unique_ptr<EnemyMotion> motion_;
    std::unique_ptr<EnemyAi> ai_;
    StatusEffects status_;
    HitFlash flash_;
    std::optional<Drop> enemyDrop_;
    EnemyState state_ = EnemyState::Stand;
    Facing direction_ = Facing::Left;
    bool paused_ = false;
    bool dead_ = false;
    bool loseDrop_ = false;
    bool isMouseGetDrop_ = false;
};

}  // namespace velmora
