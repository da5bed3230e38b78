/*
 * Checks the menus and windows that lie over the town and the map: the currency exchange, the
 * folding hero menu, the mission list and the tutorial pointer that leads through them. The tests
 * press buttons by path and then compare the nodes shown, the tutorial step and the player's
 * goods. Several of them open one thing over another or press twice in quick succession, since the
 * order in which windows open and close decides where the pointer goes and how often something is
 * paid.
 */
#include "autoplay/driver/town_fixture.h"
#include "data/ui/window.h"
#include "engine/scene/sprite.h"
#include "town/common/windows.h"
#include "town/home/home_city_scene.h"
#include "town/missions/mission_rules.h"

namespace velmora {
namespace {

using enum TutorialStep;
using Menus = TownTest;

TEST_F(Menus, TheExchangeTakesDiamondsWhileTheyLastAndTheBarFollows) {
    // One exchange takes 18 of the 35 diamonds and gives 2000 gold; the 17 left are one short of a
    // second, so the second press changes nothing.
    setBalances(0, 35);
    enterTown();
    // Tapped twice in a row, yet one press on the closing button must leave no exchange behind.
    host.tap("CurrencyBar/Button_1");
    press("CurrencyBar/Button_1");
    press("GoldExchange/Button_1");
    press("GoldExchange/Button_1");
    press("GoldExchange/Button_0");
    EXPECT_FALSE(shows("GoldExchange"));
    EXPECT_EQ(textOf("CurrencyBar/atlasLabel_0"), "17");
    EXPECT_EQ(textOf("CurrencyBar/atlasLabel_1"), "2000");
}

TEST_F(Menus, TheExchangeLeavesAfterTheBounceWithASwellAndItsBackdropFading) {
    enterTown();
    press("CurrencyBar/Button_1");
    // Held weakly, so that the test does not keep the window alive and can see when it is
    // destroyed.
    const Weak<Window> exchange(dynamic_cast<Window*>(host.findShown("GoldExchange")));
    ASSERT_TRUE(exchange);
    // The resting scale need not be 1, so the swell is measured against it.
    const float rest = exchange->layout().scale().x;
    const auto backdrop = [&] {
        const auto& children = exchange->children();
        const auto dimmer = std::ranges::find_if(
            children, [](const Ref<Node>& child) { return dynamic_cast<ColorLayer*>(child.get()) != nullptr; });
        // A missing dimmer gives -1, which cannot be mistaken for the full opacity of 150.
        return dimmer == children.end() ? -1 : (*dimmer)->opacity();
    };
    float widest = 0;
    host.beforeEachStep([&] {
        // The window dies during the test while this callback still runs, hence the check.
        if (exchange) widest = std::max(widest, exchange->layout().scale().x);
    });

    host.tap("GoldExchange/Button_0");
    host.wait(0.2f);
    ASSERT_TRUE(exchange);
    EXPECT_FLOAT_EQ(exchange->layout().scale().x, rest) << "the button is still springing back";
    EXPECT_EQ(backdrop(), 150);
    // By now 0.35 have passed since the tap: the swell is past its bounce and the backdrop has
    // begun to fade. The window must be gone within another 0.15.
    host.wait(0.15f);
    EXPECT_LT(exchange->layout().scale().x, 1.1f * rest);
    EXPECT_LT(backdrop(), 150);
    EXPECT_TRUE(host.waitUntil([&] { return !exchange; }, 0.15f));
    // A step may fall either side of the swell's peak.
    EXPECT_TRUE(widest > 1.06f * rest && widest <= 1.1f * rest) << widest;
}

TEST_F(Menus, TheCoverLiesOverAnOpenWindowOnlyWhileTheMenuIsOut) {
    enterTown();
    press("HeroMenu/Button_0");
    // Nothing is open beneath the menu yet, so there is nothing to cover.
    EXPECT_FALSE(gameUI().isOpen(UiTag::HeroMenuCover));
    press("HeroMenu/Button_5");
    // Both ways fold the menu. The second aims at the button that closes the missions, but the
    // cover takes the press, so the missions must still be shown afterwards.
    for (std::string_view wayBack : {"HeroMenu/Button_1", "Missions/button_0"}) {
        press("HeroMenu/Button_0");
        EXPECT_TRUE(gameUI().isOpen(UiTag::HeroMenuCover));
        press(wayBack);
        EXPECT_FALSE(gameUI().isOpen(UiTag::HeroMenuCover));
        EXPECT_TRUE(shows("Missions") && shows("HeroMenu/Button_0"));
    }
}

TEST_F(Menus, TheTutorialLeadsThroughTheMissionsToTheHeroPanel) {
    global().playedHero = HeroId::Mage;
    enterTown(OpenMenuForMissions);
    // Button_3 leads to the map at other times; here the lesson holds it and the pointer stays.
    press("SystemMenu/Button_3");
    EXPECT_EQ(pointedAt(), "Button_0");
    press("HeroMenu/Button_0");
    press("HeroMenu/Button_3");
    EXPECT_EQ(pointedAt(), "Button_5");
    press("HeroMenu/Button_5");
    // The step moves on as soon as the missions open, although the pointer stays hidden while they
    // cover the town. The lesson has also replaced the Mage with the Warrior.
    EXPECT_EQ(saveData().tutorialStep, static_cast<int>(OpenMenuForHero));
    EXPECT_EQ(global().playedHero, HeroId::Warrior);
    EXPECT_EQ(pointedAt(), "");

    // The menu is unfolded before the missions close, so the pointer goes straight to Button_2 and
    // skips the expand button.
    press("HeroMenu/Button_0");
    press("Missions/button_0");
    EXPECT_EQ(pointedAt(), "Button_2");
    press("HeroMenu/Button_2");
    EXPECT_EQ(tutorialStep(), PickWeaponSlot);
    EXPECT_FALSE(shows("Missions"));
}

TEST_F(Menus, ALessonComingBackToTheStepLastCuedIsCuedAgain) {
    clearUpTo({2, 1});
    enterTown(OpenArena);
    EXPECT_EQ(pointedAt(), "Button_1");
    // As when the arena is opened and left again while a hero window covers the town.
    openWindow(UiTag::Missions);
    host.wait(1);
    // The lesson goes to another step and back while the window hides the pointer. Comparing only
    // with the step last cued would find no change and leave the player without a pointer.
    setTutorialStep(StartArena);
    host.wait(1);
    setTutorialStep(OpenArena);
    press("Missions/button_0");
    EXPECT_EQ(pointedAt(), "Button_1");
}

TEST_F(Menus, AFoldedMenuTakesTheLessonBackToItsExpandButton) {
    enterTown(OpenMenuForHero);
    press("HeroMenu/Button_0");
    ASSERT_EQ(tutorialStep(), OpenHeroPanel);
    // A second finger takes the town away, and the next scene's menu comes folded.
    director().replaceScene(make<HomeCityScene>(TownMode::Return), 0.1f);
    host.wait(3);
    // OpenHeroPanel points at Button_2 of the unfolded menu, so with a folded one the step has to
    // go back by one.
    EXPECT_EQ(tutorialStep(), OpenMenuForHero);
    EXPECT_EQ(pointedAt(), "Button_0");
}

TEST_F(Menus, ALessonThatOpensTheMenuGoesOnWhenTheMenuIsOpenAlready) {
    enterTown(OpenMenuForHero);
    press("HeroMenu/Button_0");
    press("HeroMenu/Button_2");
    press("HeroPanel/Button_8");
    ASSERT_EQ(tutorialStep(), Strengthen);
    // The menu is unfolded while the panel is still open. When the panel closes, the lesson
    // returns, finds its first task done already and goes on to the hero panel's button.
    press("HeroMenu/Button_0");
    closeWindow(UiTag::HeroPanel);
    host.wait(1);
    EXPECT_EQ(tutorialStep(), OpenHeroPanel);
    EXPECT_EQ(pointedAt(), "Button_2");
}

TEST_F(Menus, FinishedMissionsComeFirstAndOnlyTheyPay) {
    const std::vector<const Mission*> missions = listedMissions();
    ASSERT_EQ(missions.size(), std::size_t{kMissionChainCount});
    EXPECT_EQ(missions[0]->record().missionType, MissionType::Daily);
    EXPECT_EQ(missions[1]->record().missionType, MissionType::ClearStage);
    // The second mission is listed but not finished, so claiming it must be refused.
    EXPECT_EQ(claimMission(*missions[1]), Claim::Refused);

    const MissionBase& gift = missions[0]->record();
    // Diamonds and goods are noted before the claim, since the gift is checked as a difference.
    const int diamonds = gameData().getCurrentDiamond();
    const int goods = ownedGoods().count(gift.gainItem.type, gift.gainItem.id);
    EXPECT_EQ(claimMission(*missions[0]), Claim::Paid);
    EXPECT_EQ(claimMission(*missions[0]), Claim::Refused);
    EXPECT_EQ(gameData().getCurrentDiamond(), diamonds + gift.gainDia);
    EXPECT_EQ(ownedGoods().count(gift.gainItem.type, gift.gainItem.id), goods + gift.gainItem.count);
    EXPECT_EQ(listedMissions().size(), missions.size() - 1);
}

TEST_F(Menus, ADoubleTapClaimsOneMissionEvenIfTheNextIsFinishedToo) {
    clearUpTo({2, 5});
    // Read before the claim, because claiming replaces the current mission of this type.
    const int next = gameData().currentMission(MissionType::ClearStage)->record().nextMission;
    enterTown();
    press("HeroMenu/Button_0");
    press("HeroMenu/Button_5");
    // The second press follows after only 0.1, and by then the next mission, finished as well, may
    // stand in the same row. Just one step along the chain is allowed.
    press("chain_0/subbutton_0", 0.1f);
    press("chain_0/subbutton_0");
    const MissionBase& current = gameData().currentMission(MissionType::ClearStage)->record();
    EXPECT_EQ(current.missionId, next);
    EXPECT_EQ(textOf("chain_0/sublabel_0"), current.name);
}

TEST_F(Menus, AMissionLeadsToItsStageFromTheTownAndFromTheMap) {
    for (bool fromTown : {true, false}) {
        fromTown ? enterTown() : enterWorldMap();
        press("HeroMenu/Button_0");
        press("HeroMenu/Button_5");
        EXPECT_FALSE(shows("BackBar"));
        // The long wait leaves time for the change of scene that the way from the town needs.
        press("chain_0/subbutton_1", 4);
        EXPECT_TRUE(shows("StagePanel") && shows("BackBar") && !shows("Missions"));
    }
}

}  // namespace

}  // namespace velmora
