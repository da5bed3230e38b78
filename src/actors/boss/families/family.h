#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "actors/boss/attack_plan.h"

namespace velmora {

class OrdinaryBoss;

/// What sets one family of bosses apart. Each hook's default is what a family does unless it has a way of its own.
class BossFamily {
public:
    explicit BossFamily(OrdinaryBoss& boss) : boss_(boss) {}
    virtual ~BossFamily() = default;

    /// The state whose movement is played for `state`.
    virtual BossState shownAs(BossState state) const { return state; }
    /// Turns to the hero for an attack.
    virtual void boss1stUpdateState(BossState state);
    /// Moves the boss along with its attack, on every tick.
    virtual void BossAI_UpdateAttack(float /*dt*/) {}
    virtual void onFrameEvent(std::string_view /*event*/) {}

    /// "impact" leads into "attack5"; any other attack continues its chain, or ends.
    virtual void onAttackPlayed(BossState played);
    /// What follows an attack.
    virtual BossAiState boss1stAttackOver() { return BossAiState::Standby; }
    virtual BossAiState afterStandby() const { return BossAiState::Attack; }
    /// Whether a walk past the hero is over.
    virtual bool hasWalkedTo(float targetX) const;
    /// Carries out `FollowUp::Retaliation`.
    virtual void retaliate() {}

    /// While true, a hit neither interrupts the boss's course nor staggers it.
    virtual bool isUnstoppable() const { return false; }
    /// While true, the map's sides do not turn the boss back.
    virtual bool passesTheSides() const { return false; }
    /// The state that a hit puts the boss in. Most attacks go on regardless.
    virtual std::optional<BossState> reactionTo(BossState reaction) const;
    /// The boss's HP has run out: whatever it had under way must stop.
    virtual void onMortalWound() {}

protected:
    OrdinaryBoss& boss_;
};

std::unique_ptr<BossFamily> createFamily(OrdinaryBoss& boss);
const AttackPlan& attackPlanOf(BossKind kind);

/// How a family's file offers it to the two functions above.
struct FamilyEntry {
    AttackPlan plan;
    std::unique_ptr<BossFamily> (*create)(OrdinaryBoss& boss);

    template <class Family>
    static FamilyEntry of(AttackPlan plan) {
        return {std::move(plan),
                [](OrdinaryBoss& boss) -> std::unique_ptr<BossFamily> { return std::make_unique<Family>(boss); }};
    }
};

extern const FamilyEntry kMushroomFamily;
extern const FamilyEntry kLodumaniFamily;
extern const FamilyEntry kQueenFamily;
extern const FamilyEntry kKoakumabatFamily;
extern const FamilyEntry kChallengerFamily;

/// The challenge bosses choose their attacks as the mushroom does, but approach a hero who is out of reach.
AttackPlan mushroomPlan(bool attacksFromAfar);

}  // namespace velmora
