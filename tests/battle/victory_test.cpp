/*
 * Checks what a won battle pays, records and unlocks, first by calling the rules directly and then
 * through the victory screen. The rule tests prepare a save and a run and read the results from
 * the global state. The screen tests fight a boss rush, set its clock, pause the battle and
 * declare the win themselves, then wait for the chests before they tap or count. A clock of 200
 * seconds earns a single star, which leaves chests to be bought.
 */
#include "battle/battle_fixture.h"
#include "battle/screens/game_win_layer.h"
#include "data/catalogue/catalogue.h"
#include "data/progress/world_progress.h"
#include "engine/audio/audio.h"
#include "engine/ui/scroll_view.h"
#include "support/folders.h"

namespace velmora {
namespace {

/// The rules of a won battle, and the screen that shows them.
class Victory : public BattleTest {
protected:
    static void startRun(BattleType type, const StageId& stage = {}) {
        global().battleType = type;
        // A failed assertion leaves only this helper, and the calling test carries on without a
        // prepared run.
        ASSERT_TRUE(global().prepareRun(type == BattleType::BossRush ? RunKind::BossRush : RunKind::Campaign, stage));
    }

    // Called again after each purchase, since the chest that was bought has to finish opening
    // before the next tap or check.
    void awaitChests() {
        player.until(
            "the chests", [] { return global().winLayer->isBoxOver(); }, 20);
    }
};

TEST_F(Victory, TheBossRushIsRatedByItsClock) {
    global().battleType = BattleType::BossRush;
    for (const auto& [seconds, stars] : {std::pair{90, 3}, {91, 2}, {120, 2}, {121, 1}}) {
        global().challengeSeconds = seconds;
        // The argument stays at 3 in every row, so the clock alone decides: 90 seconds still earn
        // three stars and 91 earn two.
        EXPECT_EQ(starsForClear(3), stars) << seconds;
    }
}

TEST_F(Victory, TheWeaponsBonusComesBeforeTheItems) {
    prepareSave(kVeteran);
    startRun(BattleType::Dungeon);
    const auto isRolledSword = [](const EquipBase& e) {
        return e.type == EquipType::WarriorWeapon && e.effect == EquipEffect::Rolled;
    };
    Equip* sword = ownedGoods().addEquip(std::ranges::find_if(catalogue<EquipBase>().records(), isRolledSword)->id);
    // The new sword is the last entry in the save. Its effect is fixed here, before it is
    // equipped, so that the bonus does not depend on what was rolled.
    saveData().equipment.back()->effectId = static_cast<int>(EquipEffect::ClearGold);
    saveData().equipment.back()->effectValue = 30;
    global().playedProperty().updateEquip(EquipSlot::Weapon, sword);

    const RunBase& record = global().run.dungeons->record();
    // The gold picked up is chosen so that it makes 1001 together with the reward of the run. A
    // bonus of 30 percent and a factor of 1.5 turn that into 1951.95, and the fraction is dropped.
    global().run.goldGained = 1001 - record.rewardGold;
    global().goldFactor = 1.5f;
    global().expFactor = 2;
    EXPECT_EQ(spoilsOfRun(), (Spoils{.gold = 1951, .exp = 2 * record.rewardExp}));
}

TEST_F(Victory, ExperienceRunsThroughSeveralLevelsAndStopsAtTheLast) {
    const struct {
        int level, gain, levelAfter, expAfter;
    } cases[] = {
        {1, 29, 1, 29}, {1, 109, 2, 0}, {1, 109 + 136 + 7, 3, 7}, {199, kMaxAmount, 200, 0}, {200, 500, 200, 0}};
    for (const auto& c : cases) {
        prepareSave({.level = c.level});
        for (const HeroId id : kHeroIds) global().property(id).setCurrentExp(0);
        int levels = 0;
        ExpTally tally(c.gain);
        // The tally pays out in steps, and each step reports the levels it brought. Even the
        // largest gain has to be finished within these 500 steps.
        for (int step = 0; step < 500; ++step) levels += tally.step();
        EXPECT_TRUE(tally.isDone());
        EXPECT_EQ(levels, c.levelAfter - c.level);
        // Both heroes receive the whole gain; it is not shared between them.
        for (const HeroId id : kHeroIds) {
            EXPECT_EQ(global().property(id).getCurrentLevel(), c.levelAfter) << c.gain;
            EXPECT_EQ(global().property(id).getCurrentExp(), c.expAfter) << c.gain;
        }
    }
}

TEST_F(Victory, AChestThatCannotYieldIsNotChargedAndOneOfGoldPaysIt) {
    replaceAsset("drop.json", R"([{"id": 18, "drop": "{2,1001,0}"}, {"id": 19, "drop": "{4,300,500}"}])");
    prepareSave({.gold = 0, .diamonds = 60});
    startRun(BattleType::Mining, {kMiningArea, 1});
    // Neither refused chest may touch the 60 diamonds. The gold chest that does open costs 50 and
    // yields 300 gold, so 10 diamonds remain.
    EXPECT_FALSE(openChest(ChestKind::Gold, 1, 1));
    EXPECT_FALSE(openChest(ChestKind::Diamond, 1, 2));
    EXPECT_EQ(diamonds(), 60);
    EXPECT_TRUE(openChest(ChestKind::Gold, 1, 2));
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(gameData().getCurrentGold(), 300);
}

TEST_F(Victory, TheTutorialIsHandedOverAtItsStagesAndTheNextStageOpensAllTheSame) {
    using enum TutorialStep;
    const struct {
        TutorialStep before;
        StageId won, next;
        TutorialStep after;
        Destination destination;
    } cases[] = {
        {SwitchHero, {1, 1}, {1, 2}, SwitchHero, Destination::Town},
        {ClearThirdStage, {1, 2}, {1, 3}, ClearThirdStage, Destination::WorldMap},
        {ClearThirdStage, {1, 3}, {1, 4}, OpenMenuForMissions, Destination::Town},
        {ClearDesertFirstStage, {1, 5}, {2, 1}, ClearDesertFirstStage, Destination::WorldMap},
        {ClearDesert, {2, 5}, {3, 1}, OpenChallenge, Destination::Town},
    };
    // The tutorial moves on only when its step and the stage just won belong together:
    // ClearThirdStage stays after stage 2 and advances after stage 3. Stars and the next stage are
    // granted in every row, also across areas, where 1-5 opens 2-1.
    for (const auto& c : cases) {
        prepareSave({.tutorial = c.before});
        startRun(BattleType::Dungeon, c.won);
        EXPECT_EQ(concludeVictory(2), c.destination);
        EXPECT_EQ(saveData().tutorialStep, static_cast<int>(c.after));
        EXPECT_EQ(world_progress::stars(c.won), 2);
        EXPECT_TRUE(world_progress::isOpen(c.next));
    }
}

TEST_F(Victory, TheScreenPlaysNoClickEvenWithTheSoundOn) {
    prepareSave({.level = kMaxLevel, .diamonds = 500});
    fight({.type = BattleType::BossRush});
    global().setSoundState(true);
    global().challengeSeconds = 200;
    playLayer().pauseGame();
    scene().gameWin();
    const int before = audio::timesPlayed("80.mp3");
    player.wait(0.5f);
    player.tap("Button_0");
    awaitChests();
    player.tap(Player::middleOf(player.await("box2_s/button_0")));
    awaitChests();
    // The silver chest costs 10 of the 500 diamonds, which shows that the tap took effect although
    // no click was heard.
    EXPECT_EQ(diamonds(), 490);
    player.tap("Button_0");
    EXPECT_EQ(audio::timesPlayed("80.mp3"), before);
}

// Gold was picked up in the battle; the row keeps its slot empty, as it does for every drop that is not goods.
TEST_F(Victory, AGoldDropKeepsItsSlotInTheRowOfPrizesEmpty) {
    prepareSave({.level = kMaxLevel});
    fight({.type = BattleType::BossRush});
    global().challengeSeconds = 200;
    const int sword = catalogue<EquipBase>().records().front().id;
    global().run.drops = {Drop{.entry = {GoodsType::Gold, 300, 1000}}, Drop{.entry = {GoodsType::Equip, sword, 1000}}};
    playLayer().pauseGame();
    scene().gameWin();
    awaitChests();

    auto& row = dynamic_cast<ScrollView&>(player.await("subScrollView_0"));
    const Node& firstSlot = *global().winLayer->find("subImage_0");
    // Icons stand two slot widths and 15 units apart. With a width of 40 the pitch is 95, so an
    // icon 95 to the right of the first slot is in slot 1.
    const float pitch = firstSlot.size().width * 2 + 15;
    std::vector<float> slots;
    for (const Ref<Node>& icon : row.children()) {
        if (icon.get() != &firstSlot) slots.push_back((icon->x() - firstSlot.x()) / pitch);
    }
    // The sword in the second slot, the wood chest's prize in the third.
    EXPECT_EQ(slots, (std::vector<float>{1, 2}));
}

TEST_F(Victory, OnlyTheChestsOnShowAreSoldAndTheDiamondOneComesLast) {
    prepareSave({.level = kMaxLevel, .diamonds = 500});
    fight({.type = BattleType::BossRush});
    global().challengeSeconds = 200;
    playLayer().pauseGame();
    scene().gameWin();
    player.wait(0.5f);
    player.tap("Button_0");
    awaitChests();

    // The silver chest's button and the diamond chest's lie in one place.
    for (const auto& [chest, left] : {std::pair{"box2_s", 490}, {"box1_g", 440}, {"box0_d", 240}}) {
        // The diamond chest must stay hidden until the other two are sold, that is until the last
        // row, where 240 is expected.
        EXPECT_FALSE(left > 240 && shows("box0_d"));
        // The place is worked out once, before the first tap, because the button may be gone by
        // the second.
        const Vec2 button = Player::middleOf(player.await(chest + std::string("/button_0")));
        player.tap(button);
        // The second tap lands where the diamond chest's button will be, and must buy nothing. The
        // prices are 10, 50 and 200, so 500 falls to 490, 440 and 240, and any extra sale would
        // show at once.
        player.tap(button);
        awaitChests();
        EXPECT_EQ(diamonds(), left);
    }
}

}  // namespace
}  // namespace velmora
