/*
 * Drives a room as a state machine whose current phase is kept by the scene. walkIn() starts the
 * heroes' walk, whose last action introduces the room, and the intro leads to startTour() or
 * startFight(), in most cases through a banner's callback. From there update() polls once a step:
 * it picks the camera's work by phase and moves on when the phase has lasted long enough or the
 * room reports its enemies gone. finishRoom() then chooses between the exit and the victory
 * banner. Stories cut into the fight by pausing the layer and changing the phase.
 */
#include "battle/phases/phase_machine.h"

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "actors/props/exit.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/phases/hidden_boss_odds.h"
#include "battle/room/room.h"
#include "battle/screens/plot_layer.h"
#include "battle/screens/teaching_layer.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/progress/plot.h"
#include "data/progress/tutorial.h"
#include "data/ui/fade_tips.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

// Columns 10 and 5 leave the partner five columns behind the hero when both have arrived.
constexpr Tile kHeroEnterEnd{10, GameMap::kFloorRow};
constexpr Tile kPartnerEnterEnd{5, GameMap::kFloorRow};
constexpr float kHeroEnterSeconds = 1;
constexpr float kPartnerEnterSeconds = 2;

constexpr std::uint32_t kBossTourMillis = 2000;
constexpr std::uint32_t kBossReturnMillis = 1000;
constexpr std::uint32_t kOreTourMillis = 1500;
constexpr std::uint32_t kExitTourMillis = 2000;
constexpr std::uint32_t kExitReturnMillis = 100;

// The rooms of the tutorial dungeon.
constexpr int kMovingLessonRoom = 0;
constexpr int kTutorialBossRoom = 2;

bool isMining() {
    return global().battleType == BattleType::Mining;
}

bool nextRoomIs(RoomType type) {
    // Without a next room there is nothing to compare, and the answer is false for whatever type
    // is asked.
    return currentRoom(1) && currentRoom(1)->type == type;
}

template <class Fighter>
bool hasLostAFifth(const Fighter& fighter) {
    // The whole-number division comes first: of 99 HP a fifth is 19 and the limit 76, so 75 passes
    // and 76 does not.
    return fighter.getCurrentHp() < 4 * (fighter.getMaxHp() / 5);
}

constexpr std::string_view kBossCardLayout = "bui03_1.json";

Ref<Widget> makeBossCard(const BossProperty& boss) {
    const Ref<Widget> card = loadLayout(kBossCardLayout);
    card->setScale(global().uiScale);
    // This places the card's lower left corner, so half of its scaled size comes off the centre.
    // In a window 800 wide, a card of 400 at scale 0.5 starts at 400 - 100 = 300 and ends at 500.
    card->setPosition(windowSize().center() - card->size().center() * global().uiScale);
    card->get<Label>("Label_0").setText("大首领");
    card->get<Label>("Label_1").setText(fmt::format("{}  等级{}", boss.record().name, boss.getCurrentLevel()));
    return card;
}

}  // namespace

void PhaseMachine::walkIn() {
    const auto walk = [this](Hero& hero, float seconds, Tile end) {
        return act::sequence({act::moveTo(seconds, layer_.map().positionForTileCoord(end)),
                              act::call([&hero] { hero.updateState(HeroState::Stand); })});
    };
    const Action introduce = act::call([this] { introduceRoom(); });
    Hero& hero = layer_.room().hero();
    Hero* const partner = layer_.room().partner();
    // introduceRoom() must run once, so it hangs on the later arrival: the partner walks for 2
    // seconds, the hero for 1. A hero alone carries it himself; with a partner, a delay of zero
    // fills its place.
    hero.run(act::sequence({walk(hero, kHeroEnterSeconds, kHeroEnterEnd), partner ? act::delay(0) : introduce}));
    if (partner) partner->run(act::sequence({walk(*partner, kPartnerEnterSeconds, kPartnerEnterEnd), introduce}));
}

void PhaseMachine::introduceRoom() {
    EffectsHub& effects = layer_.effects();
    if (global().battleType == BattleType::Survival) {
        logDebug("生存模式刷怪提示");
        // The fight does not wait for this banner, which shows while the enemies are already
        // active.
        startFight();
        return effects.showBanner(BannerKind::EnemyWave);
    }
    switch (currentRoom() ? currentRoom()->type : RoomType::First) {
        case RoomType::First:
            logDebug("战斗开始提示");
            // The phase changes before the banner, so update() calls tour(), which idles until
            // startTour() sets touring_.
            scene_.setProcessState(ProcessState::Intro);
            return effects.showBanner(BannerKind::GameStart, [this] { isMining() ? startTour() : startFight(); });
        // Unlike in the first room, the phase is still WalkIn under the boss banners, so the
        // camera stays on the hero until startTour().
        case RoomType::Boss:
            logDebug("普通Boss提示");
            return effects.showBanner(BannerKind::BossAppear, [this] { startTour(); });
        case RoomType::HiddenBoss:
            logDebug("隐藏Boss提示");
            return effects.showBanner(BannerKind::HiddenBossAppear, [this] { startTour(); });
        default: logDebug("普通房间无提示"); return startFight();
    }
}

void PhaseMachine::startTour() {
    if (const Boss* boss = layer_.room().boss()) {
        // The card hangs in the layer and is held here by a weak reference. tour() takes it away
        // when its time is up.
        bossCard_ = &layer_.add(makeBossCard(boss->property()), EffectsHub::kEffectZ);
    }
    touring_ = true;
    scene_.setProcessState(ProcessState::Intro);
}

// Each way through the intro ends here, as this is where the enemies and the boss are set going.
void PhaseMachine::startFight() {
    scene_.setProcessState(ProcessState::Fight);
    layer_.resumeEnemyLogic();
    if (Boss* boss = layer_.room().boss()) boss->startFight();
}

void PhaseMachine::finishRoom() {
    const bool bossBeaten = currentRoom() && currentRoom()->type == RoomType::Boss;
    // Tested before the rule below, because here a beaten boss may still lead on to another room
    // outside a boss rush.
    if (bossBeaten && global().run.dungeons->record().isHide && nextRoomIs(RoomType::HiddenBoss))
        return finishBossRoom();
    // Only a boss rush goes on past a boss. Elsewhere the phase stays that of the fight under the banner.
    if (bossBeaten && global().battleType != BattleType::BossRush) return announceVictory();

    scene_.setProcessState(ProcessState::Cleared);
    // A mining or hidden boss room ends the run whatever follows it. After other rooms an exit
    // opens for a normal or a boss room; a hidden boss as the next room does not count here, since
    // finishBossRoom() decides on that.
    const bool isLast =
        !currentRoom() || currentRoom()->type == RoomType::HiddenBoss || currentRoom()->type == RoomType::Mining;
    if (!isLast && (nextRoomIs(RoomType::Normal) || nextRoomIs(RoomType::Boss))) return revealExit();
    announceVictory();
}

void PhaseMachine::finishBossRoom() {
    // Leaving the fight phase first keeps update() from calling fight(), and through it
    // finishRoom(), again while a banner shows.
    scene_.setProcessState(ProcessState::Cleared);
    int& weather = global().weatherLevel;
    // The new level is stored before the second roll, which is measured against it. At weather 1 a
    // first roll of 60 raises the level to 2 at each difficulty, and the hidden boss then comes on
    // a second roll below 40.
    weather = shiftWeather(weather, global().stage.difficulty, rollPercent());
    const int roll = rollPercent();
    logDebug("pro ======= {}", roll);
    if (roll >= hiddenBossChance(weather)) return announceVictory();
    layer_.effects().showBanner(BannerKind::HiddenBossOmen, [this] { revealExit(); });
}

void PhaseMachine::revealExit() {
    // Starts the timed chain in update() from ExitShown through ExitReturn to WalkToExit. It runs
    // by the clock, so it goes on even if the room has no exit to show.
    scene_.setProcessState(ProcessState::ExitShown);
    if (Exit* exit = layer_.room().exit()) exit->setVisible(true);
}

void PhaseMachine::announceVictory() {
    layer_.effects().showBanner(BannerKind::GameClear, [this] {
        scene_.setProcessState(ProcessState::Won);
        scene_.gameWin();
    });
}

void PhaseMachine::update() {
    // Read once, so a phase set by one of the handlers below is acted on in the next step.
    const ProcessState state = scene_.processState();
    // Relies on the numeric order of ProcessState: WalkIn, Intro and IntroReturn lie below Fight
    // and lock the controls, while the later phases unlock them. Won is left out, so from then on
    // this line no longer changes them.
    if (global().hud && state != ProcessState::Won) global().hud->setControlsEnabled(state >= ProcessState::Fight);

    switch (state) {
        case ProcessState::WalkIn:
        case ProcessState::Cleared:
        case ProcessState::WalkToExit: followHero(); break;
        case ProcessState::Intro: tour(); break;
        case ProcessState::IntroReturn: returnFromTour(); break;
        case ProcessState::Fight:
            if (!interruptFight()) fight();
            break;
        // interruptFight() is not asked here, so a story that has been shown does not open again.
        case ProcessState::FightAfterStory: fight(); break;
        case ProcessState::ExitShown:
            if (const Exit* exit = layer_.room().exit())
                camera_.tour(exit->position(), layer_.room().hero().position());
            if (lasted(kExitTourMillis)) scene_.setProcessState(ProcessState::ExitReturn);
            break;
        case ProcessState::ExitReturn:
            returnToHero();
            if (lasted(kExitReturnMillis)) scene_.setProcessState(ProcessState::WalkToExit);
            break;
        case ProcessState::Won:
        case ProcessState::Story:
        case ProcessState::ButtonTutorial: break;
    }
    // Not tied to the fight phase. The pause test keeps it from opening its story over a window
    // that has paused the game.
    if (!layer_.isGamePaused()) checkTutorialEnd();
}

void PhaseMachine::tour() {
    if (!touring_) return;
    const Vec2 hero = layer_.room().hero().position();
    if (isMining()) camera_.tourOres(hero);
    if (const Boss* boss = layer_.room().boss()) camera_.tour(boss->position(), hero);
    if (!lasted(isMining() ? kOreTourMillis : kBossTourMillis)) return;
    if (bossCard_) bossCard_->removeFromParent();
    scene_.setProcessState(ProcessState::IntroReturn);
}

void PhaseMachine::returnFromTour() {
    isMining() ? camera_.returnFromOres(layer_.room().hero().position()) : returnToHero();
    if (lasted(isMining() ? kOreTourMillis : kBossReturnMillis)) startFight();
}

void PhaseMachine::fight() {
    followHero();
    // The room does its own clearing up and answers whether it is cleared; the ending follows in
    // the same step.
    if (layer_.room().removeEnemyLogic()) finishRoom();
}

void PhaseMachine::followHero() {
    const Hero& hero = layer_.room().hero();
    // The last argument tells the camera whether the hero is being hit or blasted at the moment.
    camera_.follow(hero.position(), hero.facing(), hero.state() == HeroState::Hit || hero.state() == HeroState::Blast);
}

void PhaseMachine::returnToHero() {
    if (const Exit* exit = layer_.room().exit()) camera_.returnFrom(exit->position(), layer_.room().hero().position());
}

namespace {

// Rooms 0 to 2 of the tutorial. interruptFight() and windowsOfTheRoom() share this test, so the
// windows announced and the windows opened stay in step.
bool tutorialInterrupts() {
    return global().battleType == BattleType::Tutorial && global().run.roomIndex <= kTutorialBossRoom;
}

bool secondStageStoryInterrupts() {
    const Global& g = global();
    return g.run.roomIndex == 0 && g.stage.area == 1 && g.stage.stage == 2 && plotIndex() == kWorldMapPlot;
}

}  // namespace

// A window that interruptFight() or checkTutorialEnd() is newly made to open has to be listed here
// too. In the tutorial all four layouts are given, whichever of its rooms is played; a room
// without windows gives an empty list.
std::vector<std::string_view> windowsOfTheRoom() {
    std::vector<std::string_view> windows;
    if (isBossRoom()) windows.push_back(kBossCardLayout);
    if (tutorialInterrupts()) {
        windows.insert(windows.end(), {PlotLayer::kLayout, TeachingLayer::kPadLayout, TeachingLayer::kKeysLayout,
                                       FadeTips::kPanelLayout});
    } else if (secondStageStoryInterrupts()) {
        windows.push_back(PlotLayer::kLayout);
    }
    return windows;
}

// Asked in each step of the fight phase, before any fighting. True means that a story or lesson
// has taken over this step. Each branch that opens a window also leaves the fight phase, or the
// next step could open the same window again.
bool PhaseMachine::interruptFight() {
    const int room = global().run.roomIndex;
    if (tutorialInterrupts()) {
        layer_.pauseGame();
        scene_.setProcessState(ProcessState::Story);
        if (room == kMovingLessonRoom || room == kTutorialBossRoom) {
            scene_.addPlot(room == kMovingLessonRoom ? kOpeningPlot : kTutorialBossPlot);
        } else {
            scene_.addTeaching();
        }
        return true;
    }
    if (!secondStageStoryInterrupts()) return false;
    layer_.pauseGame();
    // This is already the phase to go on with: once the story is over, update() goes straight to
    // fight().
    scene_.setProcessState(ProcessState::FightAfterStory);
    scene_.addPlot(kSecondStagePlot);
    return true;
}

void PhaseMachine::checkTutorialEnd() {
    Global& g = global();
    if (g.battleType != BattleType::Tutorial || g.run.roomIndex != kTutorialBossRoom || isTeachingOneEnd()) return;
    const Boss* boss = layer_.room().boss();
    // A loss on either side will do, the boss's or the Warrior's. With no boss in the room, the
    // Warrior's alone counts.
    if (!(boss && hasLostAFifth(boss->property())) && !hasLostAFifth(g.property(HeroId::Warrior))) return;
    layer_.pauseGame();
    scene_.setProcessState(ProcessState::Story);
    scene_.addPlot(kTutorialEndPlot);
}

bool PhaseMachine::lasted(std::uint32_t millis) const {
    return scene_.processStateMillis() >= millis;
}

}  // namespace velmora
