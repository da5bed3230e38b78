/*
 * Checks how a battle passes from one phase to the next: the opening, the fight, the windows over
 * it, and the end or a failure to load. Tests that need a special run first replace the stage
 * table or a map with text of their own, and then prepare the save and enter. Phases are reached
 * by waiting for them with a limit, or forced through calls on the scene and the play layer.
 */
#include <sstream>

#include "actors/boss/boss.h"
#include "actors/monster/enemy.h"
#include "autoplay/driver/bot.h"
#include "battle/battle_fixture.h"
#include "battle/effects/banner.h"
#include "battle/phases/hidden_boss_odds.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/game_win_layer.h"
#include "battle/screens/pause_layer.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "support/errors.h"
#include "support/folders.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

/// The way a room goes from its walk-in to its end, in runs made for the purpose.
class Phases : public BattleTest {
protected:
    /// A first stage of one room, with no monsters, of `roomType`, in a run that may hide a boss.
    static void useOneRoomRun(int roomType, std::string_view map) {
        // Doubled braces come out single, so roomState with map0102 reads [{map0102}]. The map
        // fills the first gap and roomType the second, against the order of the parameters.
        replaceAsset("dungeons.json", fmt::format(R"([{{"sceneId":1,"stageId":1,"difficulty":1,"room":1,"zoom":85,
            "drop":"{{1000,1001,1002,1003}}","isBox":"{{55,85,97,100}}","roomState":"[{{{}}}]","roomType":"{{{}}}",
            "isHide":1,"rareBoss":"{{504,1,1}}","enemyTotal":"{{0}}","enemyArray":"[{{-1,0,0}}]","boss":"{{504,1,1}}"}}])",
                                                  map, roomType));
    }

    bool awaitVictory(float seconds = 15) {
        return player.waitUntil([] { return Player::shown<GameWinLayer>() != nullptr; }, seconds);
    }
};

TEST_F(Phases, TheRunSetsTheWeatherAndTheAreaTheMusic) {
    struct Case {
        Battle battle;
        int weather;
        std::string_view music;
    };
    prepareSave(kVeteran);
    for (const auto& [battle, weather, music] :
         {Case{{.stage = {2, 1}}, kFairWeather, "scene02.mp3"},
          Case{{.stage = {1, 4}, .room = 4}, kHeaviestWeather, "scene01.mp3"},
          Case{{.type = BattleType::Tutorial, .stage = {kTutorialArea, 1}}, kFairWeather, "scene02.mp3"},
          Case{{.type = BattleType::Mining, .stage = {kMiningArea, 1}}, kFairWeather, "scene04.mp3"}}) {
        // One player goes through the battles in turn, so fair weather after the heaviest shows
        // that a new run sets it afresh.
        enterBattle(player, battle);
        EXPECT_EQ(global().weatherLevel, weather) << music;
        EXPECT_EQ(audio::currentMusic(), music);
    }
}

TEST_F(Phases, ARoomThatNothingFollowsEndsInVictory) {
    useOneRoomRun(1, "map0102");
    prepareSave(kVeteran);
    // Nothing is left to beat, so victory must come without a blow.
    fight();
    EXPECT_TRUE(awaitVictory());
}

// The run hides a boss, but there is no room after the last for it to hide in.
TEST_F(Phases, ABeatenBossInTheLastRoomEndsTheRunEvenWhenABossCouldHide) {
    useOneRoomRun(2, "map0107");
    prepareSave(kVeteran);
    fight();
    Boss& boss = *global().boss;
    // A blow of the full maximum ends the boss at once, without playing out the fight.
    boss.updateBlowState(boss.targets().at(0), HitType::Normal, boss.property().getMaxHp());
    EXPECT_TRUE(awaitVictory(30));
}

TEST_F(Phases, TheOreTourStartsWhenTheOpeningBannerEnds) {
    prepareSave(kVeteran);
    enterBattle(player, {.type = BattleType::Mining, .stage = {kMiningArea, 1}});
    const auto bannerUp = [] {
        const auto& children = playLayer().children();
        return std::ranges::any_of(children, [](const Ref<Node>& node) { return dynamic_cast<Banner*>(node.get()); });
    };
    // The phase alone does not show that the banner is on the layer, so both are awaited;
    // otherwise the loop below could end before it began.
    ASSERT_TRUE(player.waitUntil([&] { return scene().processState() == ProcessState::Intro && bannerUp(); }));
    for (int step = 0; bannerUp(); ++step) {
        ASSERT_EQ(scene().processState(), ProcessState::Intro) << "step " << step << " of the banner";
        player.step();
    }
    const float bannerEnd = Player::seconds();
    ASSERT_TRUE(player.waitUntil([] { return scene().processState() == ProcessState::IntroReturn; }));
    // Counted from the step at which the banner vanished. A tour that started along with the
    // banner would come back sooner.
    EXPECT_NEAR(Player::seconds() - bannerEnd, 1.5f, 0.05f);
}

// The story, the window of the controls and the lessons on the buttons change the phase as the room's course does.
TEST_F(Phases, EveryChangeOfPhaseInTheFirstLessonIsTraced) {
    using enum ProcessState;
    prepareSave(kVeteran);
    setLogLevel(LogLevel::Debug);
    // Captured before the battle is entered, or the first phases would be lost.
    testing::internal::CaptureStderr();
    enterBattle(player, {.type = BattleType::Tutorial, .stage = {kTutorialArea, 1}});
    Bot(player).playUntil("the lessons to end", [] { return scene().processState() == FightAfterStory; });
    std::istringstream log(testing::internal::GetCapturedStderr());

    std::vector<std::size_t> traced;
    constexpr std::string_view kTrace = "process state = ";
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find(kTrace);
        // stoul stops at the first character that is no digit, so text after the number does no
        // harm.
        if (at != line.npos) traced.push_back(std::stoul(line.substr(at + kTrace.size())));
    }
    std::vector<std::size_t> expected;
    for (const ProcessState state : {Intro, Fight, Story, ButtonTutorial, FightAfterStory})
        expected.push_back(indexOf(state));
    EXPECT_EQ(traced, expected);
}

TEST_F(Phases, VictoryOutranksTheReviveAndBothCoverTheHud) {
    prepareSave(kVeteran);
    fight();
    // Taken while the HUD is uncovered, to tap the same spot once a window lies over it.
    const Vec2 pause = Player::middleOf(global().hud->get("Button_0"));
    scene().gameFail();
    player.tap(pause);
    EXPECT_TRUE(Player::shown<GameFail>() && !Player::shown<PauseLayer>());

    scene().gameWin();
    // A defeat that comes after the victory must not bring the revive back.
    scene().gameFail();
    player.tap(pause);
    player.wait(0.5f);
    EXPECT_TRUE(Player::shown<GameWinLayer>());
    EXPECT_FALSE(Player::shown<GameFail>() || Player::shown<PauseLayer>());
}

TEST_F(Phases, AHitStopThatEndsUnderTheWindowLeavesTheFightersToTheResume) {
    prepareSave(kVeteran);
    fight();
    const auto frozen = [](bool paused) {
        const auto& enemies = playLayer().enemies();
        const bool monsters =
            std::ranges::all_of(enemies, [&](const Ref<Enemy>& e) { return e->isPaused() == paused; });
        // all_of also holds for an empty list, hence the test for enemies. Asking for false means
        // that every fighter runs, not merely that one does.
        return !enemies.empty() && monsters && hero().isPaused() == paused && global().partner->isPaused() == paused;
    };
    playLayer().createAtSlow();
    scene().gamePause();
    // Outlasts the hit stop, whose end must not wake the fighters while the window is open.
    player.wait(3);
    EXPECT_TRUE(frozen(true));
    scene().gameResume();
    EXPECT_TRUE(frozen(false));
}

TEST_F(Phases, ARoomThatCannotBeLoadedIsReportedAndLeadsToTheTown) {
    replaceAsset("nolayer.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">
 <layer id="1" name="ground" width="2" height="2"><data encoding="csv">0,0,0,0</data></layer>
</map>)");
    for (const std::string_view map : {"nolayer", "nomap"}) {
        prepareSave(kVeteran);
        if (!player.hasLaunched()) player.launch();
        ASSERT_TRUE(global().prepareRun(RunKind::Campaign, {}));
        // Set after prepareRun, so that the run starts in this map and not in the stage's own. The
        // first map has a single layer of empty cells, and the test supplies no file for the
        // second.
        global().run.roomMap = map;
        EXPECT_FALSE(GameScene::createScene(BattleType::Dungeon));
        EXPECT_TRUE(loggedError(map));
        player.awaitScene<HomeCityScene>("the town");
    }
}

}  // namespace
}  // namespace velmora
