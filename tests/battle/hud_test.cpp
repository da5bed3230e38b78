/*
 * Plays the HUD through touches and reads the outcome from the hero, the save and the labels. Most
 * tests first prepare a save, since the profile decides such things as the controls, potions and
 * diamonds, then enter a battle with fight before they touch the screen. Two tests need no battle
 * and check swipeOf and screenFit against tables. HudLayout enters a battle in windows of several
 * shapes and compares the boxes that nodes cover.
 */
#include "actors/props/exit.h"
#include "battle/battle_fixture.h"
#include "battle/hud/battle_clock.h"
#include "battle/hud/pad_input.h"
#include "battle/hud/screen_fit.h"
#include "data/ui/purchase_dialog.h"
#include "data/ui/tutorial_pointer.h"

namespace velmora {
namespace {

using Hud = BattleTest;

TEST(Swipes, GoByTheWholeDragAndNeedAFastLastMotion) {
    // The drag picks the axis and the side, and the last motion must go the same way. Equal parts
    // such as 100 and 100 give no strike, nor does a drag to the left that ends with a motion to
    // the right.
    const struct {
        // Sideways a motion of 30 is enough and 29 is not; upwards 25 is enough and 24 is not,
        // even with 90 sideways.
        Vec2 drag, motion;
        std::optional<Swipe> strike;
    } cases[] = {
        {{100, 99}, {30, 0}, Swipe::Right},
        {{100, 100}, {40, 40}, {}},
        {{300, 0}, {29, 0}, {}},
        {{-50, 10}, {-30, 0}, Swipe::Left},
        {{-200, 0}, {40, 0}, {}},
        {{10, 60}, {0, 25}, Swipe::Up},
        {{10, 60}, {90, 24}, {}},
        {{-10, -60}, {0, -25}, Swipe::Down},
    };
    for (const auto& c : cases) EXPECT_EQ(swipeOf(c.drag, c.motion), c.strike) << c.drag.x << ", " << c.drag.y;
}

TEST(ScreenFit, MovesTheTopOfANarrowWindowUpAndTheRightOfALowOneOut) {
    // The cases fit a layout of 800 by 480. At scale 0.8 it is 384 high, which leaves 480 - 384 =
    // 96 for the top to move up; at 0.9375 it is 750 wide, which leaves 50 for the right and half
    // of that for the middle.
    const struct {
        Size window;
        float scale;
        ScreenFit fit;
    } cases[] = {
        {{640, 480}, 0.8f, {.top = {0, 96}}},
        {{800, 450}, 0.9375f, {.middle = {25, 0}, .right = {50, 0}}},
        {{800, 480}, 1, {}},
    };
    for (const auto& c : cases) {
        director().setWindowSize(c.window);
        global().uiScale = c.scale;
        const ScreenFit fit = screenFit();
        EXPECT_EQ(std::tuple(fit.top, fit.middle, fit.right), std::tuple(c.fit.top, c.fit.middle, c.fit.right))
            << c.window.width << "x" << c.window.height;
    }
}

TEST_F(Hud, ThePadFollowsTheFirstFingerOnly) {
    prepareSave({.level = 30, .buttons = false});
    fight();
    player.press({220, 200});
    player.tap(Vec2{40, 200}, 1);
    EXPECT_EQ(hero().state(), HeroState::Move);
    EXPECT_EQ(hero().facing(), Facing::Right);

    // Within the knob's band the motion decides, and not the side.
    player.move({190, 200});
    player.step();
    EXPECT_EQ(hero().facing(), Facing::Left);
    // The finger lifts at x 500, far from where it went down, and the hero must stop all the same.
    player.move({500, 200});
    player.release();
    player.step(2);
    EXPECT_EQ(hero().state(), HeroState::Stand);
}

// The partner joins after step 20, and with it the pause button.
TEST_F(Hud, ShowsThePlayedHeroFirstAndThePartnerOnceItHasJoined) {
    for (const auto& [hero, step] :
         {std::pair{HeroId::Warrior, TutorialStep::PartnerJoins}, {HeroId::Mage, TutorialStep::SwitchHero}}) {
        prepareSave({.level = 30, .tutorial = step, .hero = hero});
        const bool joined = step == TutorialStep::SwitchHero;
        const Property& played = global().property(hero);
        fight();
        EXPECT_EQ(shows("image_0"), hero == HeroId::Warrior);
        EXPECT_EQ(shows("image_0_0"), hero == HeroId::Mage);
        EXPECT_EQ(shows("image_1"), joined && hero == HeroId::Mage);
        EXPECT_EQ(shows("progressBar_2") && shows("Button_0"), joined);
        EXPECT_EQ(textOf("label_0"), std::to_string(played.getCurrentLevel()));
    }
}

TEST_F(Hud, TwoQuickTapsOnOneMoveButtonDash) {
    prepareSave(kVeteran);
    fight();
    player.tap("Button_8");
    player.tap("Button_9");
    EXPECT_NE(hero().state(), HeroState::Strike1);
    // Long enough for the last tap to go stale, so the next one counts as a first tap and the one
    // after it makes the dash.
    player.wait(0.62f);
    player.tap("Button_9");
    EXPECT_NE(hero().state(), HeroState::Strike1);
    player.tap("Button_9");
    EXPECT_EQ(hero().state(), HeroState::Strike1);
}

TEST_F(Hud, AReleaseThroughAClosedGateStillLetsGo) {
    prepareSave(kVeteran);
    fight();
    player.press(Player::middleOf(player.await("Button_9")));
    player.step(5);
    ASSERT_EQ(hero().state(), HeroState::Move);
    // Closed while the finger is still down. If the gate swallowed the release too, the hero would
    // walk on with no finger on the button.
    global().hud->setControlsEnabled(false);
    player.release();
    player.step(5);
    EXPECT_EQ(hero().state(), HeroState::Stand);
}

TEST_F(Hud, ASkillLessonGatesTheButtonsInEveryRoomUntilItIsTaken) {
    prepareSave({.level = 4});
    setSkillTutorialStep(3);
    for (int room = 0; room < 2; ++room) {
        fight({.room = room});
        EXPECT_EQ(Player::shown<TutorialPointer>()->target()->name(), "Button_5");
        press("Button_0");
        EXPECT_FALSE(playLayer().isGamePaused());
        EXPECT_EQ(savedSkillTutorialStep(), 3);
    }
    press("Button_5");
    // Taking the lesson moves the saved step from 3 to 5, and the lower Mp shows that the skill
    // was really used.
    EXPECT_EQ(savedSkillTutorialStep(), 5);
    EXPECT_FALSE(Player::shown<TutorialPointer>());
    EXPECT_LT(hero().property().getCurrentMp(), hero().property().getMaxMp());
    EXPECT_FALSE(shows("Button_4"));
}

TEST_F(Hud, NoSkillLessonGatesAHeroWhoLacksTheSkill) {
    prepareSave({.level = 2, .hero = HeroId::Mage});
    // Set after prepareSave so that it is not overwritten. The mage now lacks the skill, so the
    // pause button must work despite the lesson's step.
    saveData().heroes[indexOf(HeroId::Mage)].level = 1;
    setSkillTutorialStep(2);
    fight();
    press("Button_0");
    EXPECT_TRUE(playLayer().isGamePaused());
}

TEST_F(Hud, PotionsAreDrunkBelowHalfAndNeverWasted) {
    prepareSave(kVeteran);
    fight();
    playLayer().pauseGame();
    Property& warrior = hero().property();
    press("Button_1");
    // Whole-number halves: a maximum of 101 loses 51 and keeps 50, which does not yet count as
    // below half, so no potion goes.
    warrior.subHp(warrior.getMaxHp() - warrior.getMaxHp() / 2);
    player.step();
    EXPECT_EQ(textOf("atlasLabel_0"), "20");
    warrior.subHp(1);
    player.step();
    EXPECT_EQ(textOf("atlasLabel_0"), "19");
    // The potion gives back half the maximum: with 101, 49 becomes 99, which is 50 * 2 - 1.
    EXPECT_EQ(warrior.getCurrentHp(), warrior.getMaxHp() / 2 * 2 - 1);
}

TEST_F(Hud, ThePotionDialogIsModalAndSellsWhatItOpenedFor) {
    prepareSave({.level = 30, .potions = 0, .diamonds = 119});
    fight();
    // Measured before the dialog opens, so the tap below lands on the covered button and must have
    // no effect.
    const Vec2 otherPotion = Player::middleOf(player.await("Button_2"));
    press("Button_1");
    player.tap(otherPotion);
    Node& buy = Player::shown<PurchaseDialog>()->get("Button_3");
    player.tap(buy);
    EXPECT_TRUE(playLayer().isGamePaused());

    gameData().addDiamond(1);
    player.wait(0.3f);
    player.tap(buy);
    EXPECT_EQ(diamonds(), 0);
    // The 120th diamond met the price. It bought 50 potions of the kind the dialog opened for, and
    // none of the other despite the tap on it.
    EXPECT_EQ(textOf("atlasLabel_0") + " " + textOf("atlasLabel_1"), "50 0");
    EXPECT_FALSE(Player::shown<PurchaseDialog>() || playLayer().isGamePaused());
}

TEST_F(Hud, ABoughtTransformationIsUsedAtOnceOrElseKept) {
    prepareSave(kVeteran);
    ownedGoods().removeGoods(GoodsType::Item, kTransformPotionId, 5);
    fight();
    // The first purchase transforms the heroes and is used up; the second finds them transformed
    // already and is kept.
    for (const int kept : {0, 1}) {
        press("Button_3");
        player.tap(Player::shown<PurchaseDialog>()->get("Button_3"));
        EXPECT_TRUE(hero().isTransformed() && global().partner->isTransformed());
        EXPECT_EQ(ownedGoods().itemCount(kTransformPotionId), kept);
    }
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(Hud, TwoFingersOnTheExitLeadOneRoomOn) {
    prepareSave(kVeteran);
    fight();
    global().run.goldGained = 70;
    const Vec2 spot = windowSize().center();
    global().hud->passages().show(ExitType::Room, Exit::kNoNumber, spot);
    player.press(spot, 0);
    player.press(spot, 1);
    // Lets the change of room begin before the wait. A roomIndex of 1 and not 2 then shows that
    // the second finger did not lead on again.
    player.step();
    awaitFight(player);
    EXPECT_EQ(global().run.roomIndex, 1);
    EXPECT_EQ(textOf("atlasLabel_3"), "70");
}

TEST_F(Hud, ATouchThatSlipsOffItsButtonLeavesItSmallerAndDrinksNothing) {
    prepareSave(kVeteran);
    fight();
    const int potions = ownedGoods().itemCount(kHpPotionId);
    for (const std::string_view name : {"Button_1", "Button_5"}) {
        const Node& button = player.await(name);
        player.press(Player::middleOf(button));
        player.step();
        player.move(windowSize().center());
        player.release();
        player.wait(0.3f);
        EXPECT_FLOAT_EQ(button.scale().x, 0.5f) << name;
    }
    EXPECT_EQ(ownedGoods().itemCount(kHpPotionId), potions);
}

// A ladder that the room lacks, so that no foot of it takes the target down while it pulses.
TEST_F(Hud, ALadderTapPulsesItsTargetShortAndASecondTapFindsNoWay) {
    constexpr int kLadder = 2;
    constexpr int kTarget = 450 + kLadder;
    prepareSave(kVeteran);
    fight();
    ASSERT_FALSE(playLayer().room().ladder(ExitType::LadderDown, kLadder));
    const Vec2 spot = windowSize().center();
    global().hud->passages().show(ExitType::LadderUp, kLadder, spot);
    const Ref<Node> target{global().hud->child(kTarget)};
    player.tap(spot);
    float smallest = 1;
    for (int step = 0; step < 20; ++step, player.step()) smallest = std::min(smallest, target->scale().x);
    EXPECT_FLOAT_EQ(smallest, 0.38f);
    EXPECT_FLOAT_EQ(target->scale().x, 0.44f);

    const Vec2 before = hero().position();
    player.tap(spot);
    EXPECT_EQ(hero().position(), before);
}

TEST_F(Hud, TheChallengeClockStopsUnderAWindowAndAtAnHour) {
    prepareSave(kVeteran);
    fight({.type = BattleType::BossRush});
    global().challengeSeconds = 3598;
    playLayer().pauseGame();
    player.wait(3);
    EXPECT_EQ(global().challengeSeconds, 3598);
    playLayer().resumeGame();
    // Four more seconds would make 3602, but the clock holds at 3600, shown as 60:00.
    player.wait(4);
    EXPECT_EQ(textOf("Label_34"), "60:00");
}

TEST_F(Hud, TheArenaClockEndsAWaveThatRunsOut) {
    prepareSave(kVeteran);
    global().survival.countdown = 60;
    fight({.type = BattleType::Survival});
    // Replaces the whole struct, so members not named fall back to their defaults. After one
    // second liveTime is 3725, which is 3600 + 2 * 60 + 5.
    global().survival = {.countdown = 0, .liveTime = 3724};
    player.wait(1);
    EXPECT_EQ(global().survival.wave, 1);
    EXPECT_EQ(textOf("Label_34"), "01:02:05");
}

/// What a node and its shown children cover in the window.
Rect drawnBox(const Node& node) {
    Rect box = node.worldBox();
    for (const Ref<Node>& child : node.children()) {
        if (child->isVisible()) box = box.united(drawnBox(*child));
    }
    return box;
}

/// A room on a screen of each shape, in either control mode, with the HUD's every button shown.
class HudLayout : public testing::TestWithParam<std::tuple<PixelSize, bool>> {
protected:
    // The player is built first, so the window has its shape before the HUD is laid out in it.
    HudLayout() : player(std::get<0>(GetParam())) {
        prepareSave({.level = 30, .buttons = std::get<1>(GetParam())});
        enterBattle(player, {});
        awaitFight(player);
    }

    static GameControlUILayer& hud() { return *global().hud; }

    Player player;
};

// The camera settles a hero's feet at the window's middle height, and a ladder's end shows its arrow at his head.
TEST_P(HudLayout, ALaddersArrowLeavesThePortraitAndTheLootCountersInSight) {
    constexpr int kFirstLadderUpArrow = 400;
    constexpr float kPlacesAcross = 40;
    const float head = windowSize().height / 2 + global().hero->getBlockCollision({}).height * global().run.mapZoom;
    for (float x = 0; x <= windowSize().width; x += windowSize().width / kPlacesAcross) {
        hud().passages().show(ExitType::LadderUp, 0, {x, head});
        player.step();
        const Rect arrow = drawnBox(*hud().child(kFirstLadderUpArrow));
        // An empty box would cross nothing and let the checks below pass for no reason.
        ASSERT_FALSE(arrow.empty());
        for (const std::string_view name : {"Image_0", "Image_6", "Image_7"}) {
            EXPECT_FALSE(arrow.intersects(drawnBox(hud().get(name)))) << name << " at x " << x;
        }
    }
}

TEST_P(HudLayout, TheBottomRowHoldsThePageSwitchAndThePotionCounts) {
    float rowTop = 0;
    for (const std::string_view name : {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5", "Button_6"}) {
        rowTop = std::max(rowTop, hud().get(name).worldBox().top());
    }
    ASSERT_TRUE(hud().get("Button_7").isShown());
    EXPECT_LE(hud().get("Button_7").worldBox().top(), rowTop);
    for (const auto& [slot, count] : {std::pair{"Button_1", "atlasLabel_0"}, {"Button_2", "atlasLabel_1"}}) {
        const Rect frame = hud().get(slot).worldBox();
        const Rect digits = drawnBox(hud().get(count));
        // Two opposite corners inside the frame put the whole rectangle inside.
        EXPECT_TRUE(frame.contains(digits.origin()) && frame.contains({digits.right(), digits.top()})) << count;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayout,
    testing::Combine(testing::Values(PixelSize{1200, 720}, PixelSize{800, 360}, PixelSize{640, 480}), testing::Bool()));

}  // namespace
}  // namespace velmora
