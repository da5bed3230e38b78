#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace velmora {

class Boss;
class Enemy;
class Hero;
struct PartnerAttack;

/// Drives the hero that is not played: it follows, warps when left behind, fights what is near and revives itself.
class PartnerAi {
public:
    enum class State { Standby, Follow, Fight, Dead };

    explicit PartnerAi(Hero& hero) : hero_(hero) {}

    /// Starts afresh, standing by.
    void initPartnerAi();
    void update(float dt);

    State state() const { return state_; }
    void setAiState(State state);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The partner was hit, and fights back if an enemy is near.
    void provoke();

private:
    /// A monster or the boss, and the way to it when it was found.
    struct Target {
        Weak<Enemy> monster;
        Weak<Boss> boss;
        Vec2 gap;

        bool isDead() const;
    };

    void startFollowing();
    void pFollow();
    void pFight(float dt);
    void startAttack();
    void updateAttack();
    void pDie();

    void pCall();
    void pCallEnd();
    void setWarping(bool warping);

    /// Takes the nearest enemy within `box`, which reaches to either side and upwards.
    bool isCheckEnemy(Size box);
    Vec2 gapToPlayer() const;
    bool isBesidePlayer() const;
    void walk(float gapX);
    void stop();

    Hero& hero_;
    State state_ = State::Standby;
    /// Seconds in this state; in a fight, since the last attack began or ended.
    float timer_ = 0;
    Target target_;
    const PartnerAttack* attack_ = nullptr;
    bool enabled_ = true;
    bool warping_ = false;
};

}  // namespace velmora
