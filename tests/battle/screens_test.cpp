/*
 * Opens the windows that can cover a battle by tapping as a player would, and checks what they do
 * to the pause state, the save and the sound. A test first writes a save, then enters the fight,
 * then opens its window; save fields that a window depends on are changed before the fight begins.
 * The revive tests share two helpers, one that fells the hero and one that tries the revive
 * button. The level-up panel is shown on a bare layer, without a battle.
 */
#include <functional>
#include <set>

#include "battle/battle_fixture.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/level_up_panel.h"
#include "battle/screens/pause_layer.h"
#include "battle/screens/plot_layer.h"
#include "battle/screens/teaching_layer.h"
#include "data/progress/plot.h"
#include "engine/audio/audio.h"
#include "engine/ui/image_view.h"
#include "support/folders.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

/// The windows that open over a battle.
class Screens : public BattleTest {
protected:
    void tapAnywhere() { player.tap(windowSize().center()); }

    void fall() {
        hero().property().subHp(kMaxAmount);
        // Taking the HP away is followed by an explicit change of state, and the revive screen is
        // then awaited before the caller goes on.
        hero().updateState(HeroState::Dead);
        player.until("the revive screen", [] { return Player::shown<GameFail>(); });
    }

    // True means that the window closed within a second of the tap. A refused revive leaves it
    // open and uses up that whole second, which matters to the tests that run against the
    // countdown.
    bool tryToRevive() {
        player.tap(Player::shown<GameFail>()->get("Button_0"));
        return player.waitUntil([] { return !Player::shown<GameFail>(); }, 1);
    }
};

TEST_F(Screens, AStoryTurnsALineATapAndCanBeSkipped) {
    prepareSave(kVeteran);
    setPlotIndex(kWorldMapPlot);
    fight({.stage = {1, 2}});
    const std::string first = textOf("label_1");
    tapAnywhere();
    EXPECT_NE(textOf("label_1"), first);
    EXPECT_TRUE(playLayer().isGamePaused());
    player.tap(Player::shown<PlotLayer>()->get("Button_0"));
    EXPECT_FALSE(Player::shown<PlotLayer>() || playLayer().isGamePaused());
    // Skipping counts as having seen the story: the plot index moves on just as if every line had
    // been read.
    EXPECT_EQ(plotIndex(), kSecondStagePlot);
}

TEST_F(Screens, AMissingStoryStillRunsItsFollowUp) {
    // The replaced file holds no lines for the stories asked for here, so no story window can
    // open. The step that would follow the story must still run: the lesson in the first room, the
    // fight in the second.
    replaceAsset("plot.json", R"({"2": []})");
    prepareSave(kVeteran);
    fight({.type = BattleType::Tutorial, .stage = {kTutorialArea, 1}});
    EXPECT_FALSE(Player::shown<PlotLayer>());
    EXPECT_TRUE(Player::shown<TeachingLayer>());

    fight({.type = BattleType::Tutorial, .stage = {kTutorialArea, 1}, .room = 2});
    EXPECT_EQ(scene().processState(), ProcessState::FightAfterStory);
    EXPECT_FALSE(playLayer().isGamePaused());
}

TEST_F(Screens, SwitchingToThePadKeepsTheBattlePausedUnderItsLesson) {
    prepareSave(kVeteran);
    // The lesson appears only while this flag is unset, so it is cleared before the fight.
    saveData().noKeyTeaching = false;
    fight();
    press("Button_0");
    player.tap(Player::shown<PauseLayer>()->get("Button_3"));
    EXPECT_FALSE(Player::shown<PauseLayer>() || shows("Button_10"));
    // Closing the pause window must not resume the battle, because the lesson takes over the
    // pause. Each page gets a second to appear, and the tap on the third one finally lets the
    // fight go on.
    for (const char* page : {"Panel_1", "Panel_2", "Panel_3"}) {
        player.wait(1);
        EXPECT_TRUE(shows(page) && playLayer().isGamePaused()) << page;
        tapAnywhere();
    }
    EXPECT_FALSE(playLayer().isGamePaused());
    EXPECT_EQ(scene().processState(), ProcessState::Fight);
}

// The pages light copies of the HUD's own widgets, and bake none of their own.
TEST_F(Screens, TheLessonShowsTheHudOfTheHeroBeingPlayed) {
    prepareSave({.level = 3, .potions = 7, .hero = HeroId::Mage});
    saveData().noKeyTeaching = false;
    fight();
    press("Button_0");
    player.tap(Player::shown<PauseLayer>()->get("Button_3"));
    for (int page = 0; page < 2; ++page) tapAnywhere();
    player.wait(1);

    std::multiset<std::string> texts, images;
    std::function<void(const Node&)> look = [&](const Node& node) {
        // A hidden node ends the search of its whole branch, so widgets under a hidden parent do
        // not count as shown.
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) texts.insert(label->text());
        if (const auto* image = dynamic_cast<const ImageView*>(&node)) images.insert(image->imageName());
        for (const Ref<Node>& child : node.children()) look(*child);
    };
    look(Player::shown<TeachingLayer>()->get("Panel_3"));
    EXPECT_TRUE(images.contains("hud_mage.png") && !images.contains("hud_warrior.png"));
    // Level 3 and 7 potions were chosen in the save so that their labels can be told apart: the
    // level shows once, the potion count twice.
    EXPECT_EQ(texts.count("3"), 1);
    EXPECT_EQ(texts.count("7"), 2);
    EXPECT_EQ(texts.count("0"), 2) << "the gold and the boxes picked up";
}

TEST_F(Screens, ThePauseWindowStartsMusicThatNeverBeganAndLeadsToTown) {
    prepareSave(kVeteran);
    // The sound is off when the battle begins, so its music has never started. Switching it on in
    // the window must start the track from nothing rather than resume one.
    global().setSoundState(false);
    fight({.stage = {2, 1}});
    press("Button_0");
    press("Button_1");
    EXPECT_TRUE(audio::isMusicPlaying() && shows("image_2"));
    EXPECT_EQ(audio::currentMusic(), "scene02.mp3");
    press("Button_0");
    player.awaitScene<HomeCityScene>("the town");
    // The battle was in area 2, and going to town sets the stage back to area 1.
    EXPECT_EQ(global().stage.area, 1);
}

TEST_F(Screens, OnlyThePauseAndReviveWindowsClickWithTheSoundOff) {
    struct Case {
        const char* touches;
        bool soundOn;
        std::function<void()> touch;
        int clicks;
    };
    const auto offerPotions = [this] {
        press("Button_1");
        press("Purchase/Button_3");
        press("Purchase/Button_16");
    };
    const auto pauseAndResume = [this] {
        press("Button_0");
        press("Pause/Button_2");
    };
    // The revive case comes last because it fells the hero, after which the HUD buttons of the
    // other cases would be out of reach.
    const Case cases[] = {
        {"the potion offer", false, offerPotions, 0},
        {"the potion offer", true, offerPotions, 2},
        {"the pause window", false, pauseAndResume, 1},
        {"the revive window", false, [this] { fall(), tryToRevive(); }, 1},
    };
    prepareSave({.level = 30, .potions = 0, .diamonds = 0});
    fight();
    for (const Case& c : cases) {
        global().setSoundState(c.soundOn);
        // The number of plays adds up over the whole test, so each case compares it with the value
        // just before its own touches.
        const int before = audio::timesPlayed("80.mp3");
        c.touch();
        EXPECT_EQ(audio::timesPlayed("80.mp3") - before, c.clicks) << c.touches << (c.soundOn ? " with" : " without");
    }
}

TEST_F(Screens, AReviveAtTheLastMomentHoldsTheCountdown) {
    prepareSave(kVeteran);
    fight();
    fall();
    EXPECT_FALSE(shows("Button_10"));
    // The tap comes shortly before the countdown ends, and its button animation would outlast it.
    // The revive succeeds only because an accepted tap holds the countdown.
    player.wait(10.6f);
    ASSERT_TRUE(tryToRevive());
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(gameData().freeRevives(), 2);
    EXPECT_TRUE(hero().isInvincible() && !global().partner->isDead() && shows("Button_10"));
    EXPECT_EQ(global().partner->property().getCurrentHp(), global().partner->property().getMaxHp());
}

TEST_F(Screens, AnUnaffordableReviveCostsTheDiscountAndNoTime) {
    prepareSave({.level = 30, .diamonds = 19});
    saveData().freeRevives = 0;
    fight();
    global().reviveDiscount = true;
    fall();
    // The first refusal, at 19 diamonds, already uses up the discount. With 30 more there are 49,
    // one short of the full price of 50, so the second try is refused too.
    EXPECT_FALSE(tryToRevive());
    gameData().addDiamond(30);
    EXPECT_FALSE(tryToRevive());

    // The animation of this tap ends after the countdown, when the scene is leaving.
    player.wait(8.5f);
    player.tap(Player::shown<GameFail>()->get("Button_0"));
    gameData().addDiamond(1);
    player.awaitScene<HomeCityScene>("the town", 2);
    // The fiftieth diamond arrives before the tap has played out, but the scene is already
    // leaving, so nothing is charged.
    EXPECT_EQ(diamonds(), 50);
}

TEST_F(Screens, ARevivePaymentThatFailsUnderAHeldCountdownLetsItGoOn) {
    prepareSave({.level = 30, .diamonds = 50});
    saveData().freeRevives = 0;
    fight();
    fall();
    player.tap(Player::shown<GameFail>()->get("Button_0"));
    // The diamonds go elsewhere while the button plays.
    ASSERT_TRUE(gameData().spend(Currency::Diamond, 50));
    // Payment is taken when the button has finished, not at the tap. By then the diamonds are
    // gone, so the window stays open and has to accept another try.
    EXPECT_FALSE(player.waitUntil([] { return !Player::shown<GameFail>(); }, 1));
    gameData().addDiamond(50);
    EXPECT_TRUE(tryToRevive());
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(Screens, TheLevelUpPanelMarksTheNewestSkillOnEachHerosPage) {
    // A skill of -1 means that the panel marks none: at level 3 the first skill is marked while
    // the lesson stands at 1, and no longer once it stands at 3.
    const struct {
        int level, skillLesson, skill;
    } cases[] = {{2, 1, 0}, {3, 1, 0}, {3, 3, -1}, {4, 1, 1}, {7, 5, 2}, {7, 7, -1}, {10, 1, 5}, {30, 7, 8}};
    Node& stage = player.show(make<Layer>());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", lesson " << c.skillLesson);
        prepareSave({.level = c.level});
        setSkillTutorialStep(c.skillLesson);
        stage.add(make<LevelUpPanel>());
        // The panel has one page for each hero, and the two pages name their marks with different
        // prefixes. The first tap turns the page and the second removes the panel, so the stage
        // must be empty afterwards.
        for (const std::string prefix : {"skill_", "skill_1_"}) {
            EXPECT_EQ(shows("Label_11"), c.skill >= 0);
            for (int skill = 0; skill < 9; ++skill) EXPECT_EQ(shows(prefix + std::to_string(skill)), skill == c.skill);
            tapAnywhere();
        }
        EXPECT_TRUE(stage.children().empty());
    }
}

}  // namespace
}  // namespace velmora
