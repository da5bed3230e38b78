/*
 * Checks what advances as the game is played: balances, missions, the world map, the tutorial and
 * the start of a run. Tests act through gameData(), global() and world_progress, then compare the
 * live state with the save. The two can differ on purpose, as with tutorial steps that are not
 * saved. Random results are made repeatable by choosing a seed.
 */
#include <gtest/gtest.h>

#include "data/dice.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/small_pack.h"

namespace velmora {
namespace {

using enum Difficulty;

TEST(GameData, BalancesSaturateAndSpendingIsCounted) {
    loadSmallGame();
    gameData().addGold(-5000);
    EXPECT_EQ(gameData().getCurrentGold(), 0);
    gameData().addGold(std::numeric_limits<long long>::max());
    // The balance is already at its limit, so adding more must neither overflow nor pass
    // kMaxAmount.
    gameData().addGold(10);
    EXPECT_EQ(savedGame()["currentGold"].asInt(), kMaxAmount);

    EXPECT_FALSE(gameData().spend(Currency::Diamond, 101));
    EXPECT_FALSE(gameData().spend(Currency::Diamond, -1));
    EXPECT_TRUE(gameData().spend(Currency::Diamond, 60));
    gameData().addDiamond(-50);
    // The fallback of -1 tells a saved zero from a missing key. All 50 count as consumed, although
    // at most 40 diamonds were left after the 60 spent, since 101 had been refused.
    EXPECT_EQ(savedGame()["currentDiamond"].asInt(-1), 0);
    EXPECT_EQ(savedGame()["consumeDiamond"].asInt(), 110);
}

TEST(GameData, TheDailyMissionRestartsOnAnyOtherDay) {
    writeSmallPack();
    // Today is day 100 here. Day 364 lies ahead of it, as after a turn of the year, so the days
    // must be compared for being different and not for being earlier.
    for (const int savedDay : {99, 100, 364}) {
        EXPECT_TRUE(inAnotherProcess([savedDay] {
            loadSmallGame([savedDay](Json& game, Json&) {
                game.set("yday", savedDay);
                game.set("showMissionId", json("[0,0,0,0,0,0,0,0]"));
            });
            EXPECT_EQ(gameData().currentMission(MissionType::Daily) != nullptr, savedDay != 100);
            EXPECT_EQ(savedGame()["yday"].asInt(), 100);
        }));
    }
}

TEST(Mission, FollowsTheProgressOfItsChain) {
    loadSmallGame([](Json&, Json& hero) { hero.set("currentLevel", 27); });
    // Dereferences the mission, so it may be used only for a chain that still has one.
    const auto state = [](MissionType chain) {
        const Mission& mission = *gameData().currentMission(chain);
        return mission.getMissionNoFinishValue() + (mission.getMissionFinish() ? " done" : "");
    };
    EXPECT_EQ(state(MissionType::ClearStage), "");
    EXPECT_EQ(state(MissionType::StagesCleared), "0/2");
    EXPECT_EQ(state(MissionType::StarLevel), "1/2");

    world_progress::recordVictory(1);
    for (int stars : {1, 3}) gameData().countClear(stars);
    global().property(HeroId::Warrior).updateStarLevel();
    EXPECT_EQ(state(MissionType::ClearStage), " done");
    EXPECT_EQ(state(MissionType::StagesCleared), "2/2 done");
    EXPECT_EQ(state(MissionType::StarLevel), "2/2 done");

    gameData().completeMission(*gameData().currentMission(MissionType::ClearStage));
    // This chain has no further mission, so its current one becomes null and its saved id 0.
    gameData().completeMission(*gameData().currentMission(MissionType::StagesCleared));
    EXPECT_EQ(state(MissionType::ClearStage), "");  // Its stage is off the map.
    EXPECT_EQ(gameData().currentMission(MissionType::StagesCleared), nullptr);
    EXPECT_EQ(savedGame()["showMissionId"].dump(), "[2,0,1,1,1,1,1,1]");
}

TEST(WorldProgress, AVictoryOpensWhatFollows) {
    loadSmallGame();
    struct Case {
        StageId won, opened, current;
    };
    // Winning the fifth stage of an area also moves the current stage on, while an earlier one
    // leaves it in place. After the last area the next difficulty opens at 1-1, and after the last
    // stage of Hell nothing follows, so that stage itself counts as opened.
    for (const auto& [won, opened, current] :
         {Case{{1, 3, Normal}, {1, 4, Normal}, {1, 3, Normal}}, Case{{1, 5, Hard}, {2, 1, Hard}, {2, 1, Hard}},
          Case{{4, 5, Hard}, {1, 1, Hell}, {1, 1, Hell}}, Case{{4, 5, Hell}, {4, 5, Hell}, {4, 5, Hell}}}) {
        EXPECT_FALSE(world_progress::isOpen(opened));
        global().stage = won;
        world_progress::recordVictory(2);
        EXPECT_TRUE(world_progress::isOpen(opened));
        EXPECT_EQ(global().stage, current);
    }
    world_progress::recordVictory(1);
    const Json map = savedGame()["WorldMap"];
    EXPECT_EQ(map["map4Vector"]["hell"][4].dump(), "[1,1]");
    EXPECT_EQ(map["currentDifficultyMode"].asInt(), 3);
    EXPECT_FALSE(world_progress::isOpen({kMiningArea, 1}));
}

TEST(Tutorial, SavesOnlyTheStepsThatARelaunchCanResume) {
    loadSmallGame();
    EXPECT_TRUE(advanceTutorialFrom({TutorialStep::PressAdventure}));
    setSkillTutorialStep(2);
    // Causes a save, which would show the new steps if they were written along with everything
    // else.
    gameData().addGold(1);
    EXPECT_EQ(savedGame()["TeachingIndex"].asInt(), 1);
    EXPECT_EQ(savedGame()["SkillIndex"].asInt(), 1);

    // Saves a different step from the one the game is at: play goes on at OpenSkills, while 16 is
    // stored for a relaunch.
    saveTutorialStep(TutorialStep::OpenSkills, TutorialStep::ReturnToSecondStage);
    setSkillTutorialStep(3);
    EXPECT_TRUE(tutorialAt(TutorialStep::OpenSkills));
    EXPECT_EQ(savedGame()["TeachingIndex"].asInt(), 16);
    EXPECT_EQ(savedGame()["SkillIndex"].asInt(), 3);
}

TEST(Run, StartsAfreshOrNotAtAll) {
    loadSmallGame();
    global().run.goldGained = 9;
    global().playedProperty().subHp(50);
    // A refused run must leave the previous one alone, gold included. The accepted one below
    // clears the gold and refills health from 70 to 120.
    EXPECT_FALSE(global().prepareRun(RunKind::Campaign, {3, 3}));
    EXPECT_EQ(global().run.goldGained, 9);

    ASSERT_TRUE(global().prepareRun(RunKind::Campaign, {1, 1}));
    EXPECT_EQ(std::tuple(global().run.goldGained, global().run.roomCount, global().playedProperty().getCurrentHp()),
              std::tuple(0, 3, 120));
}

TEST(Run, TheBoxFollowsTheThresholds) {
    loadSmallGame();
    // Tries seeds until the first roll is the wanted one, then sets that seed again so that the
    // next roll repeats it. It would never end for a number that rollPercent cannot give, and it
    // needs rollBoxID to make this roll its first draw.
    const auto nextRollIs = [](int wanted) {
        uint32_t seed = 0;
        do seedRandom(++seed);
        while (rollPercent() != wanted);
        seedRandom(seed);
    };
    Dungeons campaign = Dungeons::create(RunKind::Campaign, {}).value();
    for (const auto& [roll, box] : {std::pair{75, Dungeons::kNoBox}, {9, 0}, {20, 2}, {40, 2}}) {
        nextRollIs(roll);
        EXPECT_EQ(campaign.rollBoxID(), box) << roll;
    }
    nextRollIs(55);
    EXPECT_EQ(Dungeons::create(RunKind::BossRush, {})->rollBoxID(), 1);
}

}  // namespace
}  // namespace velmora
