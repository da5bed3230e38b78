/*
 * Plays the hero, bag, fragment and recipe windows as a scripted player would, pressing widgets by
 * path and comparing what is shown with the save and the game data. Each test starts with
 * enterTown, which lays down a save, grants goods and walks through the title into the town; the
 * tests then open a window and press on from there. The checks fall into three groups: tutorial
 * lessons that let through one touch at a time, limits on wearing, buying and selling, and the
 * routes from a missing fragment to the places that yield it.
 */
#include <gtest/gtest.h>

#include "autoplay/driver/inventory_routines.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/progress/world_progress.h"
#include "data/save/data_base.h"
#include "data/ui/purchase_dialog.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/audio/audio.h"
#include "inventory/blend/recipe_tree.h"
#include "inventory/hero/skills_view.h"
#include "town/common/windows.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

constexpr int kBlueprint = 5006;

class InventoryWindows : public testing::Test {
protected:
    // The order matters: the save comes first, since skill points and goods are laid on top of it,
    // and all of it is in place before the title is passed. A profile of level 2 passes 1 skill
    // point, level 3 passes 2.
    void enterTown(const Profile& profile, std::initializer_list<GoodsAmount> goods = {}) {
        prepareSave(profile);
        global().property(HeroId::Warrior).updateCurrentSkillPoints(profile.level - 1);
        for (const GoodsAmount& each : goods) ownedGoods().grant(each);
        passTitle(player);
        reachTown(player);
    }

    // The wait of 0.3 s lets the window react before the next check. Where a later state is
    // wanted, tests add a wait of their own.
    void press(std::string_view path) {
        pressButton(player, path);
        player.wait(0.3f);
    }
    bool shows(std::string_view path) const { return player.findShown(path) != nullptr; }
    // Waits for the widget, then casts by reference: a widget that is not a Label throws
    // std::bad_cast instead of yielding an empty text.
    std::string textOf(std::string_view path) { return dynamic_cast<Label&>(player.await(path)).text(); }
    // Matches the whole text of a label, not a part of it, and needs no path, which suits tips.
    static bool showsText(std::string_view text) {
        return Player::topmost([text](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->text() == text;
        });
    }
    // An empty string means that no pointer is shown, so a comparison with "" checks that a lesson
    // has let go. A shown pointer must have a target, as it is followed without a check.
    static std::string pointedAt() {
        const auto* pointer = Player::shown<TutorialPointer>();
        return pointer ? pointer->target()->name() : "";
    }

    Player player;
};

TEST_F(InventoryWindows, TheLessonOnStarsAndSkillsAllowsOneTouchAtATime) {
    enterTown({.level = 2}, {{GoodsType::Item, kBadgeId, 10}});
    world_progress::recordVictory(kMaxStageStars);
    openStagePanel(player, {1, 2});
    setTutorialStep(TutorialStep::ConfirmSecondStage);
    press("StagePanel/Button_1");
    press("WeaknessAlert/upgrade");

    // Presses three buttons that the lesson does not point at and checks that step, pointer, hero
    // and windows stay put. Outside a lesson these presses have effects: Button_8 opens EquipList
    // and Button_0 leaves the panel.
    const auto expectHeldAt = [&](TutorialStep step, std::string_view target) {
        for (const char* other : {"HeroPanel/Button_0", "HeroPanel/Button_7", "HeroPanel/Button_8"}) press(other);
        EXPECT_EQ(tutorialStep(), step);
        EXPECT_EQ(pointedAt(), target);
        EXPECT_EQ(global().panelHero, HeroId::Warrior);
        EXPECT_FALSE(shows("EquipList"));
    };
    expectHeldAt(TutorialStep::RaiseStar, "Button_3");
    press("HeroPanel/Button_3");
    EXPECT_EQ(panelHero().getCurrentStarLevel(), 2);
    // The save runs ahead of the running lesson: it already holds ReturnToSecondStage while the
    // step in play is still OpenSkills, as the next call checks.
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(TutorialStep::ReturnToSecondStage));
    expectHeldAt(TutorialStep::OpenSkills, "Button_6");
    press("HeroPanel/Button_6");
    expectHeldAt(TutorialStep::UpgradeSkill, "subButton_3");
    // The neighbour of the button pointed at is pressed first. It must not take the skill point,
    // so the second skill is still at level 1 below while the first has reached 2.
    press("Skills/subButton_4");
    press("Skills/subButton_3");
    EXPECT_EQ(gameData().skills(HeroId::Warrior)[0].getLv(), 2);
    EXPECT_EQ(gameData().skills(HeroId::Warrior)[1].getLv(), 1);
    expectHeldAt(TutorialStep::TurnSkillPage, "PagetView_0");
    turnToSkill(player, 3);
    EXPECT_EQ(pointedAt(), "Button_0");
    press("HeroPanel/Button_0");
    EXPECT_EQ(tutorialStep(), TutorialStep::ReturnToSecondStage);
    EXPECT_EQ(pointedAt(), "Button_1");
    EXPECT_FALSE(shows("HeroPanel"));
}

TEST_F(InventoryWindows, TheLessonOnStrengtheningSurvivesClosingTheList) {
    enterTown({.tutorial = TutorialStep::OpenMenuForHero});
    openHeroWindow(player, UiTag::HeroPanel);
    press("HeroPanel/Button_8");
    EXPECT_EQ(pointedAt(), "button_2");
    // Closing the list in mid-lesson moves the pointer back to Button_8, so that the player can
    // open the list again and go on.
    press("EquipList/Button_0");
    EXPECT_EQ(pointedAt(), "Button_8");
    press("HeroPanel/Button_8");
    press("EquipList/button_2");
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(TutorialStep::ClearFourthStage));
    EXPECT_EQ(pointedAt(), "");

    ASSERT_TRUE(shows("Strengthen"));
    closeWindow(UiTag::HeroPanel);
    // The Strengthen window has to go with the panel it was opened from; the check comes one step
    // after closing, with no press in between.
    player.step();
    EXPECT_FALSE(shows("Strengthen"));
}

TEST_F(InventoryWindows, TheLessonOnStrengtheningStartsAgainWhenThePanelGoesWithItsScene) {
    enterTown({.tutorial = TutorialStep::OpenMenuForHero});
    openHeroWindow(player, UiTag::HeroPanel);
    ASSERT_EQ(tutorialStep(), TutorialStep::PickWeaponSlot);
    director().replaceScene(make<WorldMapScene>(), 0.1f);
    player.awaitScene<WorldMapScene>("the world map");
    // The change of scene takes 0.1 s, so after a full second the old scene and its panel are
    // gone. The step must then fall back from PickWeaponSlot to OpenMenuForHero, or the lesson
    // would wait for a panel that no longer exists.
    player.wait(1);
    EXPECT_EQ(tutorialStep(), TutorialStep::OpenMenuForHero);
    openHeroWindow(player, UiTag::HeroPanel);
    EXPECT_EQ(pointedAt(), "Button_8");
}

TEST_F(InventoryWindows, NothingAboveTheHeroesLevelIsWorn) {
    enterTown({}, {{GoodsType::Equip, 10027, 1}, {GoodsType::Gem, 9005, 1}});
    openHeroWindow(player, UiTag::HeroPanel);
    press("HeroPanel/Button_8");
    // The sword granted by enterTown is taken as the last entry of the owned equipment.
    pickGoods(player, "listView_0", Belonging::of(ownedGoods().equipment().back()));
    press("EquipList/button_1");
    EXPECT_EQ(textOf("EquipList/label_12"), "需要主角等级 90");
    press("EquipList/Button_0");
    press("HeroPanel/Button_11");
    press("EquipList/button_0");
    // Both refusals are checked on the hero, not just on the message: weapon 10001 stays in its
    // slot and the first gem slot stays empty.
    EXPECT_EQ(wornIn(panelHero(), Slot::Weapon)->id, 10001);
    EXPECT_FALSE(wornIn(panelHero(), Slot::FirstGem));

    press("EquipList/Button_0");
    press("HeroPanel/Button_9");
    EXPECT_FALSE(shows("EquipList/button_1"));
}

TEST_F(InventoryWindows, SkillRowsFollowTheHeroThatIsShown) {
    enterTown({.level = 3});
    // Only the Warrior's fourth skill is raised to the maximum, so the same row has to look
    // different for the Mage. The hero is at level 3 and the row unlocks at 4, which is what the
    // lock message tells.
    gameData().skills(HeroId::Warrior)[3].setLv(kMaxLevel);
    openHeroWindow(player, UiTag::HeroPanel);
    turnToSkill(player, 3);
    press("Skills/subButton_7");
    EXPECT_EQ(textOf("Skills/label_1"), "技能未解锁");
    EXPECT_EQ(textOf("Skills/sublabel_13"), "4级解锁");
    EXPECT_TRUE(shows("Skills/subimage_25") && !shows("Skills/subButton_9"));

    showHero(player, HeroId::Mage);
    EXPECT_TRUE(!shows("Skills/subimage_25") && shows("Skills/subButton_9"));
    // The message raised for the Warrior must not linger over the Mage's rows.
    EXPECT_FALSE(shows("Skills/label_1"));
}

TEST_F(InventoryWindows, AShortageOfGoldOpensTheExchangeAndTakesNothing) {
    enterTown({.level = 2, .gold = 0}, {{GoodsType::Chip, 5043, 10}});
    // Closes the exchange again, so that the next press reaches the window beneath. A failed
    // ASSERT_TRUE leaves only this lambda; the test itself goes on.
    const auto expectExchangeAfter = [&](std::string_view button) {
        press(button);
        ASSERT_TRUE(shows("GoldExchange")) << button;
        press("GoldExchange/Button_0");
    };
    openHeroWindow(player, UiTag::HeroPanel);
    turnToSkill(player, 0);
    expectExchangeAfter("Skills/subButton_3");
    EXPECT_EQ(gameData().skills(HeroId::Warrior)[0].getLv(), 1);
    press("HeroPanel/Button_8");
    press("EquipList/button_2");
    expectExchangeAfter("Strengthen/Button_2");
    press("Strengthen/Button_0");

    openHeroWindow(player, UiTag::Fragments);
    openRecipe(player, 5043);
    expectExchangeAfter("RecipeTree/button_0");
    // All 10 fragments are still there: the lack of gold is found before any material is taken.
    EXPECT_EQ(ownedGoods().count(GoodsType::Chip, 5043), 10);
}

TEST_F(InventoryWindows, AMissingPieceOfEquipmentIsSoldAsEquipment) {
    constexpr int kBlueprintOfTheFreedSword = 5042;
    constexpr int kCursedSword = 10025;
    constexpr int kGold = 10'000;
    // The blueprint and 99 pieces of 5052 are granted but not the sword, so the sword is the part
    // still to be bought.
    enterTown({.level = 82, .gold = kGold},
              {{GoodsType::Chip, kBlueprintOfTheFreedSword, 1}, {GoodsType::Chip, 5052, 99}});
    const GoodsBase& sword = *findGoods(GoodsType::Equip, kCursedSword);
    ASSERT_EQ(sword.buyType, Currency::Gold);
    openHeroWindow(player, UiTag::Fragments);
    openRecipe(player, kBlueprintOfTheFreedSword);
    press("RecipeTree/button_0");
    press("RecipeTree/button_1");
    EXPECT_EQ(textOf("Purchase/Label_25"), "购买装备");
    EXPECT_EQ(textOf("Purchase/Label_27"), fmt::format("是否使用{}金币购买1件装备", sword.buy));
    // Counted just before the purchase, so that clicks from earlier presses do not matter.
    const int clicks = audio::timesPlayed("80.mp3");
    press("Purchase/Button_3");
    EXPECT_EQ(audio::timesPlayed("80.mp3"), clicks) << "this purchase makes no sound";
    EXPECT_EQ(ownedGoods().count(GoodsType::Equip, kCursedSword), 1);
    EXPECT_EQ(gameData().getCurrentGold(), kGold - sword.buy);
}

TEST_F(InventoryWindows, TheSellDialogStaysWithinWhatIsOwned) {
    const Belonging potions{GoodsType::Item, kHpPotionId};
    enterTown({.potions = 5});
    openHeroWindow(player, UiTag::Bag);
    offerForSale(player, potions, 1);
    // The amount is already 1, and Button_3 must not take it to 0.
    press("Sell/Button_3");
    EXPECT_EQ(textOf("Sell/atlasLabel_0"), "1");
    for (const char* button : {"Sell/Button_5", "Sell/Button_4", "Sell/Button_3", "Sell/Button_3", "Sell/Button_2"})
        press(button);
    // Of 5 potions 2 are left, so the sale took 3: the amount stood at the full 5 before two
    // presses of Button_3 lowered it. The dialog stays open and its amount drops from 3 to the 2
    // that remain.
    EXPECT_EQ(textOf("Sell/atlasLabel_0"), "2");
    EXPECT_EQ(textOf("Details/label_3"), "2");
    // Selling the last 2 closes the dialog and the details, and the potion's entry leaves the bag.
    press("Sell/Button_2");
    EXPECT_FALSE(shows("Sell") || shows("Details") || shows(potions.widgetName()));
}

// The recipe's buttons lie hidden under the sources; were they reached, they would find no recipe to act on.
TEST_F(InventoryWindows, TheRecipesButtonsDoNothingWhileSourcesAreShown) {
    enterTown({}, {{GoodsType::Chip, kBlueprint, 1}});
    openHeroWindow(player, UiTag::Fragments);
    openRecipe(player, kBlueprint);
    press("RecipeTree/subButton_5");
    RecipeTree& tree = *Player::shown<RecipeTree>();
    ASSERT_FALSE(tree.path().shownRecipe());
    const int gold = gameData().getCurrentGold();
    for (const char* button : {"button_0", "subButton_4", "subButton_5", "subButton_6"}) {
        // Shown again before each tap, because the window hides this panel itself, as the check
        // after the wait confirms.
        tree.get("panel_0").setVisible(true);
        player.tap(tree.get(button));
        EXPECT_EQ(tree.path().level(), 1) << button;
    }
    player.wait(0.6f);
    EXPECT_TRUE(shows("RecipeTree/panel_1") && !shows("RecipeTree/panel_0"));
    EXPECT_EQ(ownedGoods().count(GoodsType::Chip, kBlueprint), 1);
    EXPECT_EQ(gameData().getCurrentGold(), gold);
}

TEST_F(InventoryWindows, SourcesLeadToTheLotteryAndToOpenStages) {
    constexpr std::string_view kSandFromFirstStage = "RecipeTree/subButton_7";
    enterTown({}, {{GoodsType::Chip, kBlueprint, 1}});
    // The first pass starts in the town and ends on the world map, which is where the second pass
    // starts.
    for (const char* place : {"town", "world map"}) {
        SCOPED_TRACE(place);
        openHeroWindow(player, UiTag::Fragments);
        openRecipe(player, kBlueprint);
        press("RecipeTree/subButton_5");
        EXPECT_EQ(textOf("RecipeTree/sublabel_4"), "请抽奖获得");
        press("RecipeTree/subButton_9");
        EXPECT_TRUE(gameUI().isOpen(UiTag::Lottery));
        closeWindow(UiTag::Lottery);
        press("RecipeTree/subButton_8");
        EXPECT_TRUE(shows("RecipeTree") && showsText("关卡未开启")) << "the second area is closed";

        // The map was left elsewhere, so that only a re-aim brings it to the source.
        world_progress::setSceneID(2);
        world_progress::setDifficulty(Difficulty::Hard);
        global().stage.stage = 3;
        press(kSandFromFirstStage);
        player.await("StagePanel");
        EXPECT_EQ(global().stage, (StageId{1, 1, Difficulty::Normal}));
        EXPECT_EQ(saveData().currentArea, 1);
        EXPECT_EQ(saveData().currentDifficulty, static_cast<int>(Difficulty::Normal));
        EXPECT_FALSE(shows("RecipeTree") || shows("Fragments"));
        player.wait(1);
        reachWorldMap(player);
    }
}

TEST_F(InventoryWindows, ASourceOutsideTheMapSaysNothingAndLeadsNowhere) {
    // With the whole world cleared, the closed mark further down can't come from a stage that has
    // yet to be reached.
    enterTown({.worldCleared = true}, {{GoodsType::Chip, kBlueprint, 1}});
    openHeroWindow(player, UiTag::Fragments);
    openRecipe(player, kBlueprint);
    press("RecipeTree/subButton_5");
    const GoodsAmount& goods = Player::shown<RecipeTree>()->path().goodsAt(1);
    // Changes the catalogue's own entry while the window is open. The wait that follows gives the
    // window time to take up area 9, stage 9, which is not on the map.
    const_cast<GoodsBase&>(*findGoods(goods.type, goods.id)).dungeonArray[0] = {9, 9, Difficulty::Hard};
    player.wait(0.6f);
    EXPECT_EQ(textOf("RecipeTree/sublabel_0"), "");
    EXPECT_FALSE(shows("RecipeTree/subimage_15")) << "a difficulty marker for no stage";
    EXPECT_TRUE(shows("RecipeTree/closed_0"));
    press("RecipeTree/subButton_7");
    EXPECT_TRUE(shows("RecipeTree"));
    EXPECT_FALSE(shows("StagePanel"));
}

}  // namespace
}  // namespace velmora
