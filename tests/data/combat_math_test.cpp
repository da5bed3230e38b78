/*
 * Checks the arithmetic of combat and a few helpers at the limits of their input, with tables of
 * cases and no game data loaded.
 */
#include "data/combat_math.h"

#include <gtest/gtest.h>

#include "data/game_time.h"
#include "data/names.h"

namespace velmora {
namespace {

TEST(CombatMath, ElementsFormAWheelAndAPair) {
    // Element 0 is strong against 2 and weak against 1, while 3 and 4 are strong against each
    // other. Other pairs here give 1.
    const std::tuple<int, int, float> cases[] = {{0, 2, 1.5f}, {0, 1, 0.8f}, {2, 0, 0.8f}, {3, 4, 1.5f},
                                                 {4, 3, 1.5f}, {3, 0, 1.0f}, {1, 1, 1.0f}, {5, 2, 1.0f}};
    for (const auto& [attacker, defender, factor] : cases) {
        EXPECT_FLOAT_EQ(getEleRelationship(attacker, 30, defender, 20), factor) << attacker << " on " << defender;
    }
}

TEST(CombatMath, BoxesAreMirroredAboutTheCombatant) {
    const Rect box{10, 0, 40, 20};
    const Vec2 at{100, 50};
    // Facing left, the far edge of the box becomes the near one: 100 - 10 - 40 = 50. Scale applies
    // to offset and size, so 1.75 gives 100 - 17.5 - 70 = 12.5.
    const std::tuple<Facing, float, Rect> cases[] = {{Facing::Right, 1, {110, 50, 40, 20}},
                                                     {Facing::Left, 1, {50, 50, 40, 20}},
                                                     {Facing::Left, 1.75f, {12.5f, 50, 70, 35}},
                                                     {Facing::Right, 2, {120, 50, 80, 40}}};
    for (const auto& [facing, scale, placed] : cases) {
        EXPECT_EQ(getBoundingBoxCollisionOfDirection(facing, box, at, scale), placed) << scale;
    }
    EXPECT_EQ(getCenterHalfBoundingBoxCollisionOfDirection(Facing::Left, box, at), (Rect{60, 55, 20, 10}));
    EXPECT_EQ(getCenterHalfBoundingBoxCollisionOfDirection(Facing::Right, box, at), (Rect{120, 55, 20, 10}));
}

TEST(Helpers, HoldAtTheEndsOfTheirRanges) {
    EXPECT_EQ(getRandom(5, 5), 5);
    // A reversed range yields its lower argument.
    EXPECT_EQ(getRandom(5, 4), 5);
    EXPECT_EQ(kImpactOffsetEvents.match("impact1offsetx44"), 44);
    EXPECT_EQ(kImpactOffsetEvents.match("impact1offsetx45"), std::nullopt);

    // The clock passes the largest int after 700 of the 1500 milliseconds, so millisSince must
    // cope with the wrap.
    setClockMillis(std::numeric_limits<int>::max() - 700);
    const int start = getCurrentTime();
    for (int step = 0; step < 90; ++step) tickClock();
    EXPECT_NEAR(millisSince(start), 1500, 1);
}

}  // namespace
}  // namespace velmora
