/*
 * Checks how a boss picks its attacks and how its attack level follows from its remaining HP.
 * Chance is taken out by feeding chooseAttack() each roll from 0 to 99 once, so the shares are
 * exact counts. The other tests cover the once-only openings, the known boss ids and the
 * percentage arithmetic.
 */
#include "actors/boss/attack_plan.h"

#include <gtest/gtest.h>

#include <map>

#include "actors/boss/families/family.h"

namespace velmora {
namespace {

using enum BossKind;
using enum BossState;

/// How many of the hundred rolls give each attack; `Move` stands for approaching.
using Shares = std::map<BossState, int>;

Shares sharesOf(BossKind kind, int level, const Situation& situation) {
    Shares shares;
    for (int roll = 0; roll < 100; ++roll) {
        const auto attack = chooseAttack(attackPlanOf(kind)[level], situation, [roll] { return roll; });
        ++shares[attack ? attack->state : Move];
    }
    return shares;
}

TEST(AttackPlan, SharesOutTheRollsByLevelAndDistance) {
    constexpr int kAtCap = 10;
    // An attack out of reach passes its share on in proportion. At level 2 the Mushroom has 20, 60
    // and 20 at distance 150; at 190 the first drops out, and 60 and 20 of 80 become 75 and 25.
    // The cases at 180 and -181 pin the edge of a range, on either side.
    const struct {
        BossKind kind;
        int level;
        Situation situation;
        Shares shares;
    } cases[] = {
        {Mushroom, 0, {{180, 110}}, {{Attack1, 100}}},
        {Mushroom, 0, {{-181, 0}}, {{Move, 100}}},
        {Mushroom, 2, {{150, 0}}, {{Attack1, 20}, {Attack2, 60}, {Attack3, 20}}},
        {Mushroom, 2, {{190, 0}}, {{Attack2, 75}, {Attack3, 25}}},
        {Mushroom, 4, {{300, 0}}, {{Attack3, 40}, {Attack4, 50}, {Impact, 10}}},
        {Mushroom, 4, {{900, 0}}, {{Attack4, 83}, {Impact, 17}}},
        {Challenger, 4, {{900, 0}}, {{Move, 100}}},
        {Lodumani, 1, {{100, 0}}, {{Attack1, 70}, {Attack2, 30}}},
        {Lodumani, 3, {{700, 0}, 7}, {{Attack3, 50}, {Attack4, 50}}},
        {Lodumani, 3, {{700, 0}, 8}, {{Attack4, 100}}},
        {Lodumani, 4, {{700, 0}, kAtCap}, {{Impact, 30}, {Attack4, 70}}},
        {Queen, 3, {{600, 0}, kAtCap}, {{Attack2, 40}, {Attack4, 60}}},
        {Queen, 4, {{1000, 0}, kAtCap}, {{Impact, 100}}},
        {Queen, 4, {{1300, 0}, kAtCap}, {{Move, 100}}},
        {Koakumabat, 0, {{300, 260}}, {{Attack1, 100}}},
        {Koakumabat, 0, {{300, 270}}, {{Move, 100}}},
        {Koakumabat, 2, {{100, 300}}, {{Attack1, 100}}},
        {Koakumabat, 4, {{1500, 0}}, {{Attack3, 100}}},
        {Mushroom, 1, {.toHero = {1500, 0}, .firstUse = true}, {{Attack2, 100}}},
    };
    for (const auto& each : cases) {
        // The loop variable refers into the array, so the subtraction yields the index of the
        // failing case.
        EXPECT_EQ(sharesOf(each.kind, each.level, each.situation), each.shares) << "case " << &each - cases;
    }
}

TEST(AttackPlan, EachLevelOpensOnceUntilTheFlagsAreReset) {
    FirstUses uses;
    // Level 0 has no opening, even with fresh flags.
    EXPECT_FALSE(uses.take(0));
    EXPECT_TRUE(uses.take(2));
    EXPECT_FALSE(uses.take(2));
    uses.reset();
    EXPECT_TRUE(uses.take(2));
}

TEST(BossProfile, AttackLevelFollowsTheHpLeft) {
    // The thresholds include their own value: id 12 is at level 2 with 60 and still at level 1
    // with 60.5.
    const struct {
        int id;
        float hp;
        int level;
    } cases[] = {{0, 1, 0},   {1, 61, 0},   {1, 60, 1},  {4, 20, 2},     {2, 20, 4},  {7, 50, 2},  {8, 90, 1},
                 {11, 30, 4}, {530, 40, 3}, {12, 60, 2}, {12, 60.5f, 1}, {531, 0, 2}, {13, 20, 3}, {533, 10, 4}};
    for (const auto& [id, hp, level] : cases) EXPECT_EQ(findBossProfile(id)->attackLevelAt(hp), level) << id;
}

TEST(BossProfile, KnowsExactlyTheBossIdsAndWhichOfThemFly) {
    std::vector<int> fliers;
    int count = 0;
    // Starts at -1 to cover a negative id, and goes upwards, as the sorted list of fliers below
    // expects.
    for (int id = -1; id < 600; ++id) {
        const auto profile = findBossProfile(id);
        count += profile.has_value();
        if (profile && profile->flies) fliers.push_back(id);
    }
    EXPECT_EQ(count, 48);
    EXPECT_EQ(fliers, (std::vector{6, 7, 8, 9, 10, 11, 501, 506, 508, 511, 516, 518, 521, 526, 528}));
}

TEST(BossProfile, PercentagesOfTheLargestHpNeitherOverflowNorPassAHundred) {
    // Multiplying this HP by 100 in 32-bit integers would overflow.
    EXPECT_EQ(percentOf(999'999'999, 999'999'999), 100);
    EXPECT_FLOAT_EQ(percentOf(500'000'000, 999'999'999), 50);
    // A largest HP of zero gives 100 and is not divided by.
    EXPECT_EQ(percentOf(5, 0), 100);
}

}  // namespace
}  // namespace velmora
