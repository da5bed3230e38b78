/*
 * Checks the world map and the ways into a battle: which stages, areas and difficulties open, how
 * the stage panel and the preparation follow each other, and how the tutorial steers through them.
 * Progress is set with clearUpTo() before the map is entered, and then flags and buttons are
 * pressed in the player's order. The chosen stage in global().stage and the prepared run in
 * global().run must agree with each other and with the catalogue's row, whichever way the stage
 * was reached.
 */
#include "autoplay/driver/town_fixture.h"
#include "data/catalogue/catalogue.h"
#include "data/services.h"
#include "support/errors.h"
#include "town/entry/battle_items.h"
#include "town/entry/loading.h"
#include "town/entry/world_map_challenge_scene.h"
#include "town/home/home_city_scene.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

using enum TutorialStep;
using World = TownTest;

TEST_F(World, OnlyOpenStagesAreasAndDifficultiesCanBeReached) {
    clearUpTo({2, 1});
    enterWorldMap();
    press("AreaBar/Button_3", 0.5f);
    EXPECT_TRUE(showsText("通关本章所有副本后开启"));
    press("AreaBar/Button_6", 0.5f);
    EXPECT_TRUE(host.waitUntil([] { return showsText("通关简单难度所有副本后开启"); }, 2));
    // The refused presses must not have chosen anything, so the stage still has its default value.
    EXPECT_EQ(global().stage, StageId{});

    press("AreaBar/Button_4", 3);
    EXPECT_EQ(textOf("AreaBar/textField_0"), "巴拉巴拉沙漠");
    // With 2-1 cleared, 2-2 is the next open stage and 2-3 is still hidden.
    EXPECT_TRUE(shows("flag_2") && !shows("flag_3"));
}

TEST_F(World, BackClosesThePanelFirstAndThenLeaves) {
    enterWorldMap();
    // The second visit shows that closing the panel leaves the flag and the menu usable.
    for (int visit = 0; visit < 2; ++visit) {
        press("flag_1");
        EXPECT_TRUE(shows("StagePanel") && !shows("HeroMenu/Button_0"));
        press("BackBar/Button_0");
        EXPECT_TRUE(!shows("StagePanel") && shows("HeroMenu/Button_0"));
    }
    // With no panel open, the same button now leaves the map.
    press("BackBar/Button_0");
    EXPECT_TRUE(reaches<HomeCityScene>());
}

TEST_F(World, APanelClosedByASecondFingerOpensNoPreparation) {
    makeHeroesStrong();
    enterWorldMap();
    press("flag_1");
    // Finger 1 already holds the back button when the panel's own button is tapped, and its
    // release closes the panel. A preparation that opened afterwards would stand there without its
    // panel.
    host.press(TestHost::middleOf(*host.findShown("BackBar/Button_0")), 1);
    host.tap("StagePanel/Button_1");
    host.release(1);
    host.wait(3);
    EXPECT_FALSE(gameUI().isOpen(UiTag::BattleReady) || shows("StagePanel"));
    press("flag_1");
    EXPECT_TRUE(shows("StagePanel"));
}

TEST_F(World, ChangingTheDifficultyInThePanelNeedsThatStageOpenAndPreparesItsRun) {
    clearUpTo({4, 5});
    enterWorldMap();
    // All of the normal difficulty is cleared, but nothing of the hard one, so there only 1-1 is
    // open. For flag_2 the change is refused and the stage stays {1, 2}; for flag_1 it succeeds.
    for (const auto& [flag, expected] : {std::pair{"flag_2", StageId{1, 2}}, {"flag_1", {1, 1, Difficulty::Hard}}}) {
        press(flag);
        press("StagePanel/Button_0");
        press("DifficultyMenu/Button_3");
        EXPECT_EQ(global().stage, expected);
        EXPECT_EQ(global().run.dungeons->record().id, expected);
        // The recommended strength must come from the row of the same difficulty as the prepared
        // run.
        EXPECT_EQ(textOf("tuijianzhanli"), std::to_string(catalogue<WorldMapBase>().find(expected)->capacity));
        press("BackBar/Button_0");
    }
    // The map has followed the last change to the hard difficulty, where the second stage is not
    // open yet.
    EXPECT_TRUE(shows("AreaBar/Image_1") && !shows("flag_2"));
}

TEST_F(World, DirectEntryShowsTheRowOfItsDifficulty) {
    const StageId stage{1, 1, Difficulty::Hard};
    clearUpTo({4, 5});
    enterTown();
    // Goes straight to the stage without the difficulty menu, so the panel has to take the
    // difficulty from the id itself.
    WorldMapScene::travelTo(stage);
    host.wait(4);
    EXPECT_EQ(textOf("tuijiandengji"), std::to_string(catalogue<WorldMapBase>().find(stage)->level));
    EXPECT_EQ(global().run.dungeons->record().id, stage);
}

TEST_F(World, AStageThatTheCataloguesLackOpensNoPanel) {
    enterWorldMap();
    // One past the last stage of the area, which the log names as 1-6.
    WorldMapScene::travelTo({1, kStagesPerArea + 1});
    host.wait(4);
    EXPECT_TRUE(loggedError("The catalogues lack stage 1-6"));
    EXPECT_FALSE(shows("StagePanel"));
    // The failed journey must leave the map usable.
    press("flag_1");
    EXPECT_TRUE(shows("StagePanel"));
}

TEST_F(World, TheTutorialLetsGoWhileADefeatHasLeftItsStageClosed) {
    // The lesson wants the second stage, but the first is not cleared. Pointing at a closed flag
    // would lock the player in, so all buttons stay free while the step is kept.
    enterWorldMap(PickSecondStage);
    EXPECT_EQ(pointedAt(), "");
    for (const char* button : {"flag_1", "BackBar/Button_0", "flag_1", "StagePanel/Button_1"}) press(button, 1.5f);
    host.tap("ItemShelf/Button_1");
    EXPECT_TRUE(reaches<Loading>());
    EXPECT_EQ(tutorialStep(), PickSecondStage);

    clearUpTo({1, 1});
    enterWorldMap(PickSecondStage);
    // Now that the second stage is open the lesson takes hold again and keeps pointing at its
    // flag.
    press("flag_1");
    EXPECT_EQ(pointedAt(), "flag_2");
}

TEST_F(World, EvenAStrongHeroIsSentToStrengthenAtTheSecondStage) {
    clearUpTo({1, 1});
    makeHeroesStrong();
    enterWorldMap(PickSecondStage);
    // Strength does not spare the hero the alert here. The continue button, which leads past it at
    // the third stage, does not start the battle, and the pointer ends on the upgrade.
    for (const char* button : {"flag_2", "StagePanel/Button_1", "continue", "exit"}) press(button);
    EXPECT_EQ(pointedAt(), "upgrade");
    press("upgrade");
    EXPECT_EQ(tutorialStep(), RaiseStar);
}

TEST_F(World, AWeakHeroIsLedPastTheAlertToSwitchAndStart) {
    clearUpTo({1, 2});
    enterWorldMap(PickThirdStage);
    // The last press is made too early: start is held until the hero has been switched.
    for (const char* button : {"flag_3", "StagePanel/Button_1", "continue", "ItemShelf/Button_1"}) press(button, 1.5f);
    EXPECT_EQ(tutorialStep(), SwitchHero);
    EXPECT_EQ(pointedAt(), "Button_2");
    press("StagePanel/Button_2");
    host.tap("ItemShelf/Button_1");
    EXPECT_TRUE(reaches<Loading>());
    EXPECT_EQ(global().playedHero, HeroId::Mage);
    // The step is already saved when loading begins, before the battle has been fought.
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(ClearThirdStage));
}

TEST_F(World, StartUsesOneOfEachChosenItemHoweverOftenItIsPressed) {
    // Everything is removed first, so that the counts below are exact.
    for (BattleItem item : kBattleItems) ownedGoods().removeGoods(GoodsType::Item, itemIdOf(item), kMaxAmount);
    for (BattleItem item : {BattleItem::Attack, BattleItem::Defence})
        ownedGoods().addGoods(GoodsType::Item, itemIdOf(item), 3);
    setBalances(0, 50);
    enterWorldMap();
    // Left over from an earlier run; the preparation must clear it, as the flags below show.
    global().activeItems[BattleItem::Gold] = true;
    for (const char* button : {"flag_1", "StagePanel/Button_1", "ItemShelf/button_3"}) press(button, 1.5f);
    for (const char* button : {"button_4", "Button_3", "button_5", "Button_3", "Button_16"})
        press(std::string("ItemShelf/") + button);
    // Tapped twice before the scene changes, but the items may be used up only once.
    host.tap("ItemShelf/Button_1");
    host.tap("ItemShelf/Button_1");
    ASSERT_TRUE(reaches<Loading>());

    EXPECT_EQ(global().activeItems.flags, (std::array{true, false, true, false, false, false}));
    EXPECT_EQ(ownedCount(BattleItem::Attack), 2);
    // Defence was in stock but is not active at the start, so all three remain. Life was not in
    // stock: it is paid for with the 50 diamonds and used at once.
    EXPECT_EQ(ownedCount(BattleItem::Defence), 3);
    EXPECT_EQ(ownedCount(BattleItem::Life), 0);
    EXPECT_EQ(gameData().getCurrentDiamond(), 0);
}

TEST(BattleReady, ReportsTheStageWithItsDifficulty) {
    // The digits are area, stage and difficulty, the last counted from 1: normal gives 1, hard 2
    // and hell 3.
    EXPECT_EQ(Analytics::levelName({1, 1}), "stage111");
    EXPECT_EQ(Analytics::levelName({2, 3, Difficulty::Hard}), "stage232");
    EXPECT_EQ(Analytics::levelName({4, 5, Difficulty::Hell}), "stage453");
}

TEST_F(World, TheModesPrepareTheRunOfTheChosenDifficulty) {
    enterTown();
    // A mark of an earlier run, which preparing the new one has to reset.
    global().run.boxPlaced = true;
    for (const char* button : {"SystemMenu/Button_0", "ModeEntry/Button_3", "ModeEntry/start"}) press(button);
    ASSERT_TRUE(reaches<WorldMapChallengeScene>());
    EXPECT_EQ(global().run.dungeons->record().id, (StageId{global().stage.area, 3, Difficulty::Hell}));
    EXPECT_FALSE(global().run.boxPlaced);

    press("ItemShelf/Button_2", 3);
    for (const char* button : {"SystemMenu/Button_2", "ModeEntry/start"}) press(button);
    EXPECT_EQ(global().run.dungeons->record().id, (StageId{kMiningArea, 1}));
    enterWorldMap();
    // The mining area must not remain chosen, since the map starts from an area of its own.
    EXPECT_EQ(global().stage.area, 1);
}

}  // namespace

}  // namespace velmora
