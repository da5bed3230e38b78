#pragma once

#include <memory>
#include <string>

#include "actors/boss/boss.h"
#include "actors/boss/boss_ai.h"
#include "actors/boss/boss_motion.h"
#include "actors/boss/families/family.h"
#include "actors/common/tint.h"

namespace velmora {

/// A boss with one body, which walks or flies. The end of each of its movements leads to the next.
class OrdinaryBoss : public Boss {
public:
    OrdinaryBoss(int id, const BossProfile& profile, const BossProperty& property);

    int attackLevel() const override { return ai_.attackLevel(); }
    float getBossActionFactor() const override { return actionFactor(state_); }
    void startFight() override { ai_.updateAIState(BossAiState::Pathfind); }
    std::vector<BossTarget> targets() const override;
    void updateBlowState(const BossTarget& target, HitType type, int damage) override;
    void addMiss(const BossTarget& target) override;
    void updateDirection(Facing facing) override;

    BossState state() const { return state_; }
    /// Plays the state's movement from its start. Nothing follows `Die`.
    void updateState(BossState state);
    /// Counts as being in `state` without playing it, while an effect acts for the body.
    void holdState(BossState state) { state_ = state; }

    BossAi& ai() { return ai_; }
    BossMotion& motion() { return motion_; }
    BossFamily& family() { return *family_; }
    /// Carries everything that is drawn, and glides after the boss's steps.
    Node& figure() { return figure_; }

    Rect getBlockCollision() const;
    float hpPercent() const { return percentOf(property_.getCurrentHp(), property_.getMaxHp()); }
    int lastDamage() const { return lastDamage_; }
    /// From the boss to the played hero.
    Vec2 toHero() const;
    void faceHero();

private:
    void myupdate(float dt) override;
    void animationEvent(BossState played);
    void onFrameEvent(const std::string& event);
    void react(BossState reaction);
    void collapse();

    Node& figure_;
    Armature& armature_;
    std::unique_ptr<BossFamily> family_;
    BossAi ai_{*this};
    BossMotion motion_{*this};
    HitFlash flash_;
    BossState state_ = BossState::Stand;
    int lastDamage_ = 0;
};

}  // namespace velmora
