/*
 * Maps a boss kind to its family's entry, from which the boss gets its hook object and its attack
 * plan, and supplies the default hooks that families override or call.
 */
#include "actors/boss/families/family.h"

#include "actors/boss/ordinary_boss.h"

namespace velmora {
namespace {

using enum BossState;

const FamilyEntry& entryOf(BossKind kind) {
    switch (kind) {
        case BossKind::Mushroom: return kMushroomFamily;
        case BossKind::Lodumani: return kLodumaniFamily;
        case BossKind::Queen: return kQueenFamily;
        case BossKind::Koakumabat: return kKoakumabatFamily;
        // Dragon has no entry of its own and lands here together with Challenger.
        default: return kChallengerFamily;
    }
}

}  // namespace

std::unique_ptr<BossFamily> createFamily(OrdinaryBoss& boss) {
    return entryOf(boss.profile().kind).create(boss);
}

const AttackPlan& attackPlanOf(BossKind kind) {
    return entryOf(kind).plan;
}

void BossFamily::boss1stUpdateState(BossState state) {
    // Impact and Attack6 keep the heading that the boss already has.
    if (state >= Attack1 && state <= Attack5) boss_.faceHero();
}

void BossFamily::onAttackPlayed(BossState played) {
    if (played == Impact) {
        boss_.updateState(Attack5);
    } else {
        boss_.ai().continueAttack();
    }
}

bool BossFamily::hasWalkedTo(float targetX) const {
    // Facing right with a target of 500, x = 510 gives 10 and ends the walk; x = 490 gives -10 and
    // it goes on.
    return (boss_.x() - targetX) * signOf(boss_.facing()) >= 0;
}

std::optional<BossState> BossFamily::reactionTo(BossState reaction) const {
    switch (boss_.state()) {
        case Stand:
        case Move:
        case Normal:
        case Stay:
        case Pursuit:
        case Flydown:
        case Attack1: return reaction;
        // An empty result leaves the current movement playing, although react has by then set the
        // AI to Blow.
        default: return std::nullopt;
    }
}

}  // namespace velmora
