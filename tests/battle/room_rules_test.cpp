/*
 * Checks the rules of battle rooms as plain calculations, with no scene running: camera movement,
 * survival waves and scores, ore grades and the odds of a hidden boss. The tables put their rows
 * on both sides of a threshold, so a limit that shifts by one fails a row.
 */
#include <gtest/gtest.h>

#include "battle/camera.h"
#include "battle/phases/hidden_boss_odds.h"
#include "battle/room/mining_field.h"
#include "battle/room/survival_waves.h"

namespace velmora {
namespace {

using enum Difficulty;

TEST(Camera, FollowsAheadOfTheHeroAtACappedSpeed) {
    struct Case {
        Vec2 hero;
        Facing facing;
        bool reeling;
        Vec2 offset;
    };
    // Each case is a single step of a new camera. One unit more in each direction, from 360, 320
    // to 361, 321, raises the step from 8 and 3 to 12 and 6. At 700 facing left the view rests,
    // unless the hero is reeling.
    for (const Case& c :
         {Case{{210, 100}, Facing::Right, false, {-5, 0}}, Case{{360, 320}, Facing::Right, false, {-8, -3}},
          Case{{361, 321}, Facing::Right, false, {-12, -6}}, Case{{100, 100}, Facing::Left, false, {0, 0}},
          Case{{700, 100}, Facing::Left, false, {0, 0}}, Case{{790, 100}, Facing::Left, false, {0, 0}},
          Case{{801, 100}, Facing::Left, false, {-12, 0}}, Case{{700, 100}, Facing::Left, true, {-8, 0}}}) {
        Camera camera({800, 480}, {1600, 960}, 1);
        camera.follow(c.hero, c.facing, c.reeling);
        EXPECT_EQ(camera.offset(), c.offset) << c.hero.x;
    }
}

TEST(Camera, ToursWithinTheMapAndComesBack) {
    Camera camera({800, 480}, {2000, 1200}, 0.5f);
    const Vec2 hero{160, 160};
    const Vec2 corner{2000, 1200};
    camera.tour(corner, hero);
    EXPECT_EQ(camera.offset(), (Vec2{-12, -12}));
    for (int step = 0; step < 60; ++step) camera.tour(corner, hero);
    // At half zoom the map measures 1000 by 600, so an 800 by 480 window can move by 200 and 120
    // at most, although the corner lies further out. Sixty steps of up to 12 are more than enough
    // to get there.
    EXPECT_EQ(camera.offset(), (Vec2{-200, -120}));
    for (int step = 0; step < 60; ++step) camera.returnFrom(corner, hero);
    EXPECT_EQ(camera.offset(), Vec2{});
}

TEST(Survival, WavesGrowAndTheLateKindsRepeat) {
    EXPECT_EQ(survivalWave(0, 2), (Wave{1, 0, 8, 8}));
    EXPECT_EQ(survivalWave(0, 10), (Wave{1, 7, 8, 8}));
    EXPECT_EQ(survivalWave(2, 10), (Wave{3, 9, 10, 12}));
    EXPECT_EQ(survivalWave(10, 10), (Wave{21, 19, 10, 20}));
    EXPECT_EQ(survivalWave(23, 10), (Wave{25, 32, 10, 20}));
    EXPECT_EQ(scoreAfterKill(5, 3, 10), 23);
    EXPECT_EQ(scoreAfterKill(5, 0, 10), 5);
    // A score already at kMaxAmount stays there instead of running over.
    EXPECT_EQ(scoreAfterKill(kMaxAmount, 50'000, 200), kMaxAmount);
}

TEST(Mining, OreGradesTurnAtTheirThresholds) {
    // Each row holds the last roll of a grade, and the next roll must give the next grade: on
    // Hard, 49 gives 0 and 50 gives 1.
    for (const auto& [difficulty, lastRoll, grade] : {std::tuple{Normal, 79, 0}, {Hard, 49, 0}, {Hell, 80, 1}}) {
        EXPECT_EQ(getOreType(difficulty, lastRoll), grade);
        EXPECT_EQ(getOreType(difficulty, lastRoll + 1), grade + 1);
    }
}

TEST(HiddenBoss, TheWeatherShiftsWithinItsLevelsAndSetsTheChance) {
    // The chance is read from the shifted level, not from the first one: level 2 on Normal drops
    // to 1 with roll 49, for 20, and rises to 3 with roll 50, for 100.
    for (const auto& [level, difficulty, roll, shifted, chance] : {std::tuple{2, Normal, 49, 1, 20},
                                                                   {2, Normal, 50, 3, 100},
                                                                   {3, Hell, 10, 3, 100},
                                                                   {2, Hard, 70, 2, 40},
                                                                   {0, Hell, 9, 0, 10},
                                                                   {-1, Hard, 0, -1, 10}}) {
        EXPECT_EQ(shiftWeather(level, difficulty, roll), shifted);
        EXPECT_EQ(hiddenBossChance(shifted), chance);
    }
}

}  // namespace
}  // namespace velmora
