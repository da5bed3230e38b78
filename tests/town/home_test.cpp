/*
 * Plays the town scene through a simulated host, by taps, keys and waits, and checks what the
 * player then meets: menus, tutorial pointers, windows, music, saves and purchases. Tests mostly
 * prepare the global state first (tutorial step, cleared stages, balances, clock, sound), then
 * enter the town and press buttons by their node paths. That order matters, because the checks are
 * about how a freshly entered scene answers the state it finds. Some tests enter the town again to
 * show that nothing of the earlier visit is left over.
 */
#include <filesystem>

#include "autoplay/driver/town_fixture.h"
#include "data/ui/fade_tips.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/ui/scroll_view.h"
#include "inventory/menu/money_window.h"
#include "support/errors.h"
#include "town/common/npc_hero.h"
#include "town/common/red_dots.h"
#include "town/common/tutorial_gates.h"
#include "town/entry/loading.h"
#include "town/home/home_city_layer.h"
#include "town/home/home_city_scene.h"
#include "town/intro/introductions.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

using enum TutorialStep;
using Home = TownTest;

constexpr Vec2 kAnywhere{400, 300};

TEST_F(Home, TheFirstTapAfterTheOpeningStartsTheTutorialBattle) {
    // This tap comes before the scene awaits one and must be ignored; only the second tap may lead
    // away.
    host.tap(kAnywhere);
    EXPECT_FALSE(director().isLeaving());
    ASSERT_TRUE(host.waitUntil([] { return global().townScene->awaitsFirstTap(); }));
    host.tap(kAnywhere);
    EXPECT_TRUE(reaches<Loading>());
    EXPECT_EQ(global().stage, (StageId{kTutorialArea, 1}));
}

TEST_F(Home, AReturningPlayerGetsTheMenusOnceTheTitleHasGone) {
    endTeachingOne();
    setTutorialStep(Finished);
    host.wait(4);
    host.tap(kAnywhere);
    host.tap(kAnywhere);
    // The menus must still be absent right after the taps and present one wait later, so appearing
    // too early fails as well as never appearing.
    EXPECT_FALSE(shows("SystemMenu"));
    host.wait(1);
    EXPECT_TRUE(shows("SystemMenu") && shows("HeroMenu") && shows("CurrencyBar"));
}

TEST_F(Home, NightLastsFromSixToSix) {
    // The hours lie on both sides of each border: 5 and 18 are night, 6 and 17 are day.
    for (const auto& [hour, night] : {std::pair{5, true}, {6, false}, {17, false}, {18, true}}) {
        setLocalTime(LocalTime{.year = 2030, .hour = hour});
        enterTown();
        host.wait(10);
        EXPECT_EQ(global().night, night) << hour;
        // The fireflies are recognised only by the town having more than one child, so another
        // node added to it by day would break this check.
        EXPECT_EQ(global().townScene->town().children().size() > 1, night) << "fireflies at " << hour;
    }
}

TEST_F(Home, AStrollerKeepsToHisRange) {
    const Node& stroller = host.show(make<NpcHero>(HeroId::Warrior, NpcHero::Mode::Strolling, 200));
    // Measuring starts here, so both extremes begin at a position he has really held and not at 0,
    // which would spoil the minimum.
    host.wait(10);
    float least = stroller.x();
    float most = least;
    host.beforeEachStep(
        [&] { std::tie(least, most) = std::pair(std::min(least, stroller.x()), std::max(most, stroller.x())); });
    host.wait(60);
    EXPECT_GT(least, 0);
    // The walk must be symmetrical within the range of 200: if he turns at 30 on the left, he must
    // turn at 170 on the right. A stroller who never moved would pass only if he stood at exactly
    // 100.
    EXPECT_NEAR(most, 200 - least, 0.01);
}

TEST_F(Home, EachModeIsLockedUntilTheTutorialPointsAtIt) {
    const std::tuple<TutorialStep, TutorialStep, std::string, std::string_view> modes[] = {
        {ClearFourthStage, OpenMining, "Button_2", "通关普通难度，第一章-第四个副本后开启此功能。"},
        {ClearDesert, OpenChallenge, "Button_0", "通关普通难度，第二章-第五个副本后开启此功能。"}};
    for (const auto& [before, introduction, button, tip] : modes) {
        // One step too early, the button answers with its tip and the mode's window stays shut.
        enterTown(before);
        press("SystemMenu/" + button, 0.5f);
        EXPECT_TRUE(showsText(tip) && !shows("ModeEntry"));

        // At the introducing step the lesson holds the other buttons: Button_8, which otherwise
        // opens Help, does nothing, and the pointer stays on the mode's button until that is
        // pressed.
        enterTown(introduction);
        press("SystemMenu/Button_8");
        EXPECT_FALSE(shows("Help"));
        EXPECT_EQ(pointedAt(), button);
        press("SystemMenu/" + button);
        EXPECT_EQ(pointedAt(), "button_0");
    }
}

// A relaunch or a return from the map may find the player in town while the lesson waits at a flag of the map.
TEST_F(Home, WhileTheLessonWaitsOnTheMapTheTownPointsNowhereAndHoldsNoButton) {
    // Each step is paired with the number of stages cleared in the first area. The last row must
    // stay last, since the checks after the loop go on from its town.
    const std::pair<TutorialStep, int> steps[] = {
        {PickFirstStage, 0}, {PickSecondStage, 1}, {ReturnToSecondStage, 1}, {PickThirdStage, 2}};
    for (const auto& [step, cleared] : steps) {
        SCOPED_TRACE(indexOf(step));
        if (cleared > 0) clearUpTo({1, cleared});
        enterTown(step);
        // Without this, an empty pointer could simply mean that no tutorial is running.
        ASSERT_TRUE(tutorialFlag());
        EXPECT_EQ(pointedAt(), "");
        press("SystemMenu/Button_8");
        EXPECT_TRUE(shows("Help"));
    }
    // Help is still open from the last pass and has to go before the map's button is pressed.
    press("Help/close");
    press("SystemMenu/Button_3");
    EXPECT_TRUE(reaches<WorldMapScene>());
    EXPECT_EQ(tutorialStep(), PickThirdStage);
}

TEST_F(Home, TheMiningLessonStartsAgainWhenASecondFingerTakesTheTownAway) {
    enterTown(OpenMining);
    // Finger 0 holds the mining button and finger 1 the way to the map. Both are down before
    // either lifts, so the two presses compete within one visit.
    host.press(TestHost::middleOf(*host.findShown("SystemMenu/Button_2")), 0);
    host.press(TestHost::middleOf(*host.findShown("SystemMenu/Button_3")), 1);
    host.step();
    host.release(0);
    host.release(1);
    ASSERT_TRUE(reaches<WorldMapScene>());
    // The map won, so the step must be the one that points at the mining button, or the player
    // would miss the lesson.
    EXPECT_EQ(tutorialStep(), OpenMining);
}

TEST_F(Home, SwitchingSoundOnStartsTheMusicThatNeverBegan) {
    global().setSoundState(false);
    audio::playMusic("scene01.mp3");
    audio::pauseMusic();
    enterTown();
    EXPECT_FALSE(audio::isMusicPlaying());
    press("SystemMenu/Button_7");
    EXPECT_TRUE(global().getSoundState() && audio::isMusicPlaying());
    // The name matters: resuming the paused scene01.mp3 would also count as playing.
    EXPECT_EQ(audio::currentMusic(), "01.mp3");
}

TEST_F(Home, TheExitDialogIsSingleAndGoesWithItsScene) {
    enterTown();
    // A second dialog under the first would survive the single cancel and still be shown below.
    // The press on Button_8 in between must not reach the menu behind the dialog.
    host.pressKey(Key::Back);
    host.pressKey(Key::Back);
    press("SystemMenu/Button_8");
    press("ExitDialog/cancel");
    EXPECT_FALSE(shows("ExitDialog") || shows("Help") || director().quitRequested());

    // This dialog is left open on purpose: Help can open in the next town only if the dialog went
    // with its scene.
    host.pressKey(Key::Back);
    enterTown();
    press("SystemMenu/Button_8");
    EXPECT_TRUE(shows("Help"));
}

// The draft of each write leads to a device that is always full.
TEST_F(Home, ASaveThatFailsIsToldOnceWithItsReasonUntilOneSucceeds) {
    enterTown();
    const std::string draft = writableFolder() + "myDB.json.tmp";
    const auto saveOnAFullDisk = [&] {
        // Writing to /dev/full fails with "no space left", so the link turns the next save into a
        // failed one.
        std::filesystem::create_symlink("/dev/full", draft);
        gameData().addGold(1);
        EXPECT_TRUE(loggedError("No space left on device"));
        // The failed save has to remove its draft; a link left behind would make create_symlink
        // throw on the next call.
        EXPECT_FALSE(std::filesystem::is_symlink(draft));
    };
    // Counts the tips still attached to the scene, so earlier ones are included: 1 after two
    // failures, still 1 after a success, 2 after the next failure.
    const auto tips = [] {
        return std::ranges::count_if(director().scene()->children(),
                                     [](const Ref<Node>& child) { return dynamic_cast<FadeTips*>(child.get()); });
    };
    saveOnAFullDisk();
    saveOnAFullDisk();
    EXPECT_TRUE(showsText("存档失败：磁盘空间不足，稍后会再试"));
    EXPECT_EQ(tips(), 1);

    // With no link in place this save succeeds, which also arms the tip again for the next
    // failure.
    gameData().addGold(1);
    const Json saved = Json::parse(readFile(writableFolder() + "myDB.json").value()).value();
    EXPECT_EQ(saved["gamedata"]["currentGold"].asInt(), gameData().getCurrentGold());
    EXPECT_EQ(tips(), 1);
    saveOnAFullDisk();
    EXPECT_EQ(tips(), 2);
}

TEST_F(Home, TheHelpPageHoldsItsWholeTextAndBackLeavesItFirst) {
    director().setWindowSize({600, 360});
    global().uiScale = 0.75f;
    enterTown();
    press("SystemMenu/Button_8");
    press("Help/help");
    const auto& page = dynamic_cast<ScrollView&>(*host.findShown("Help/page"));
    // The text is taller than its view, so there is something to scroll, and its box begins at the
    // bottom edge, y 0, in the coordinates of the page.
    EXPECT_GT(page.maxOffset(), 0);
    EXPECT_NEAR(page.children().front()->boundingBox().y, 0, 0.01);
    // The first Back leads from the help text to the about page; only the second closes the
    // window.
    press("Help/BackBar/Button_0");
    EXPECT_TRUE(shows("Help/about"));
    press("Help/BackBar/Button_0");
    EXPECT_FALSE(shows("Help"));
}

TEST_F(Home, TheDefeatWindowSellsWhatThePurseCovers) {
    // Each balance is one short of paying twice: 1999 gold falls by 1000 to 999, and 99 diamonds
    // fall by 50 to 49. So two of the four buttons buy and two are refused, and the lack of gold
    // opens the exchange inside the defeat window.
    setBalances(1999, 99);
    const int red = ownedGoods().itemCount(kHpPotionId);
    const int transforming = ownedGoods().itemCount(kTransformPotionId);
    enterTown(Finished, TownMode::AfterDefeat);
    for (const char* button : {"buysuper", "buysuper2", "buyhp", "buyhp2"}) press(button);
    EXPECT_EQ(ownedGoods().itemCount(kHpPotionId), red + 1);
    EXPECT_EQ(ownedGoods().itemCount(kTransformPotionId), transforming + 1);
    EXPECT_EQ(gameData().getCurrentGold(), 999);
    EXPECT_EQ(gameData().getCurrentDiamond(), 49);
    EXPECT_TRUE(shows("DefeatWindow/GoldExchange") && global().defeatWindowOpen);

    // An ordinary entry must clear the flag, although the window was never closed by hand.
    enterTown();
    EXPECT_FALSE(global().defeatWindowOpen);
}

TEST_F(Home, GoldRunsShortOnTheWorldMapTooAndOneExchangeOpens) {
    enterWorldMap();
    RechargeGoldWindos();
    RechargeGoldWindos();
    host.wait(1);
    EXPECT_TRUE(shows("GoldExchange"));
    // Counted by name, because shows() would be just as content with two.
    EXPECT_EQ(std::ranges::count_if(gameUI().children(),
                                    [](const Ref<Node>& node) { return node->name() == "GoldExchange"; }),
              1);
}

TEST_F(Home, TheDefeatWindowsLinksLeaveItBehind) {
    for (const auto& [link, window] : {std::pair{"statusup", UiTag::HeroPanel}, {"getitem", UiTag::Lottery}}) {
        enterTown(Finished, TownMode::AfterDefeat);
        press(link);
        EXPECT_TRUE(gameUI().isOpen(window) && !shows("DefeatWindow") && !global().defeatWindowOpen) << link;
        // With the defeat window gone, a shortage of gold must open its window in gameUI() again.
        RechargeGoldWindos();
        EXPECT_TRUE(gameUI().isOpen(UiTag::GoldShortage)) << link;
    }
}

TEST_F(Home, TheTutorialWaitsForTheDefeatWindow) {
    enterTown(OpenLottery, TownMode::AfterDefeat);
    EXPECT_EQ(pointedAt(), "");
    // The saved step stays as it was, so the lesson is only put off while the window is open.
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(OpenLottery));
    press("DefeatWindow/Button_6");
    EXPECT_EQ(pointedAt(), "Button_5");
}

TEST_F(Home, TheLotterysDotNeedsThePriceOfTenDraws) {
    // The first row is one short in both currencies. The others show that either one is enough
    // alone: 80,000 gold without diamonds, or 1880 diamonds without gold.
    for (const auto& [gold, diamonds, dot] : {std::tuple{79'999, 1879, false}, {80'000, 0, true}, {0, 1880, true}}) {
        setBalances(gold, diamonds);
        EXPECT_EQ(getIsDisPlayRedDot(RedDot::Lottery), dot);
    }
    // The balances of the last row would still earn the dot, so only lotterySeen can hide it.
    gameData().lotterySeen = true;
    EXPECT_FALSE(getIsDisPlayRedDot(RedDot::Lottery));
}

TEST_F(Home, TheSpareScenesPlayAndLeadToTheTown) {
    setTutorialStep(Finished);
    host.show(make<loadmmmm>());
    host.show(make<CGScene>());
    host.wait(11);
    EXPECT_TRUE(shows("skip"));
    EXPECT_TRUE(reaches<HomeCityScene>());

    host.show(make<PlayerScene>());
    // Cancel must return to a state where the hero can be chosen again; only ok leads on to the
    // town.
    for (const char* button : {"hero", "cancel", "hero", "ok"}) press(std::string("player_") + button + "_button.png");
    EXPECT_TRUE(shows("SystemMenu"));
}

}  // namespace

}  // namespace velmora
