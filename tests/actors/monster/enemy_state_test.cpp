/*
 * Feeds reactionToHit a table of hit type, monster type, current state and lethality, and compares
 * the state it answers with.
 */
#include "actors/monster/enemy_state.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(EnemyReaction, DependsOnTheHitAndOnWhetherTheMonsterIsInTheAir) {
    using enum EnemyState;
    using enum EnemyType;
    // Hit types stay qualified because names such as Normal and Blast are also states. An empty
    // reaction means that the hit changes no state: a Normal hit turns a Walker's Attack into
    // Normal and its FlyDown into Stay, but gives nothing during Blast.
    const struct {
        HitType hit;
        EnemyType type;
        EnemyState current;
        bool lethal;
        std::optional<EnemyState> reaction;
    } cases[]{
        {HitType::Normal, Walker, Attack, false, Normal},
        {HitType::Normal, Walker, FlyDown, false, Stay},
        {HitType::Normal, Walker, Blast, false, std::nullopt},
        {HitType::Normal, Walker, Stand, true, Blast},
        {HitType::Stay, Walker, Move, false, Stay},
        {HitType::Stay, Flyer, Blast, false, std::nullopt},
        {HitType::Blast, Walker, Blast, false, Blast},
        {HitType::HighBlast, MiningRat, Blast, false, HighBlast},
        {HitType::HighBlast, Walker, Pursuit, false, Pursuit},
        {HitType::HighBlast, Flyer, Move, false, Pursuit},
        {HitType::HighBlast, Flyer, Normal, false, HighBlast},
        {HitType::Pursuit, Walker, Stand, false, Pursuit},
        {HitType::Pursuit, Walker, Blast, false, std::nullopt},
        {HitType::Blast, Ore, Stand, false, Normal},
        {HitType::Normal, Ore, Normal, true, Die},
    };
    // The cases are taken by reference, since the failure message gets the index from the
    // element's address within the array.
    for (const auto& c : cases) {
        EXPECT_EQ(reactionToHit(c.hit, c.type, c.current, c.lethal), c.reaction) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace velmora
