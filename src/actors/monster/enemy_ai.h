#pragma once

#include "actors/monster/enemy_kind.h"
#include "actors/monster/enemy_state.h"

namespace velmora {

class Enemy;
class EnemyMotion;

/// Decides what one monster does next. An action lasts a number of plays of its movement, or until the hero is reached;
/// an "Init" step starts one, and the matching "Over" step picks its successor.
class EnemyAi {
public:
    EnemyAi(Enemy& enemy, EnemyMotion& motion);

    /// Starts the first action.
    void begin();
    /// One tick: changes the mode by the distance to the hero, and takes the current action's step.
    void update(float dt);
    /// "stand", "move" or "attack" has played to its end.
    void onActionPlayed();
    /// A rat's missile has burst. Unless the rat still stands as it threw, a hit or a fall has taken it meanwhile, and
    /// the end of that picks what it does next.
    void onMissileOver(bool stillThrowing);
    /// A knock-back starts a chase.
    void provoke();
    /// A hit reaction has ended.
    void attackHitOver();

    AiMode mode() const { return aiMode_; }

private:
    /// Why a monster is on the move, beyond using up its plays.
    struct Errand {
        bool chasing = false;
        bool running = false;
        bool approachNear = false;
        Vec2 stopRange;
    };

    /// The first branch of a decision is taken with a roll of 0 to 100 at or below `threshold`.
    static bool rollAtMost(int threshold);

    Vec2 gapToHero() const;
    void faceHero();
    void turnAround();
    void startAction(EnemyState state, int plays = 1);
    bool playsAgain();
    float cruiseSpeed() const;

    void updateMode(float dt);
    void move(float dt);
    void arriveIfNear();
    void aimAtHero();
    bool step(float dt);
    void onBlocked();
    void dash(float dt);

    // Wandering.
    void case1WaitInit();
    void case1MoveInit();
    void case1SteeringInit();
    void case1WaitOver();
    void case1MoveOver();

    // Chasing.
    void case2WaitInit();
    void case2MoveInit(int plays);
    void case2AttackInit();
    void case2FindInit();
    void runLocation();
    void attack();
    void approach(IntRange stopRange);
    void attackOrWait(int attackThreshold);
    void case2WaitOver();
    void case2MoveOver();
    void case2AttackOver();
    /// Whether a rat throws again.
    bool countMissile();
    void runLocationOver();
    void onAttackPlayed();

    // Mining.
    void Mining(float dt);
    void walkTowards(Facing facing, float dt);
    void attackOreIfNear();

    Enemy& enemy_;
    EnemyMotion& motion_;
    const EnemyKind& kind_;
    AiMode aiMode_;
    Errand errand_;
    int playsLeft_ = 1;
    int attacksLeft_ = 0;
    int missileCount_ = 0;
    float chaseTimer_ = 0;
    float moveSpeed_;
    float flySpeedY_ = 0;
    /// A flier has met the map's bounds, so its next move reverses its climb.
    bool flipY_ = false;
    /// Triples a bat's speed.
    bool enraged_ = false;
};

}  // namespace velmora
