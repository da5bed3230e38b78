/*
 * Plays battles one step at a time. Each act notices a new HUD, takes a decision on some of the
 * steps, keeps the report, plays one queued piece of a gesture and lets the game step. Decisions
 * go to the Fighter or to answerWindow, which work through Controls, and the longer actions such
 * as clearRoom and fightRun repeat act through playUntil until their condition holds. The scene,
 * the HUD, the controls and the fighter belong together and are renewed in enterRoom.
 */
#include "autoplay/driver/bot.h"

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "autoplay/driver/bot/controls.h"
#include "autoplay/driver/bot/fighter.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/game_win_layer.h"
#include "battle/screens/pause_layer.h"
#include "battle/screens/plot_layer.h"
#include "battle/screens/teaching_layer.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/ui/purchase_dialog.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/clock.h"
#include "town/entry/loading.h"

namespace velmora {
namespace {

constexpr int kStepsPerDecision = 3;
constexpr float kReadingSeconds = 0.4f;
constexpr float kStallSeconds = 90;
constexpr float kLongestRunSeconds = 1200;
constexpr float kLongestScreenSeconds = 60;
constexpr float kRisingSeconds = 10;
/// Survival ends only when the hero falls, which a strong one may never do: then the bot has had enough.
constexpr float kLongestSurvivalSeconds = 600;

/// A direct child of the running scene.
template <class T>
T* screen() {
    for (const Ref<Node>& child : director().scene()->children()) {
        if (T* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

// Loading counts as part of the run, so the passage between two rooms is not taken for its end.
bool isInRun() {
    return Player::currentScene<GameScene>() || Player::currentScene<TestScene>() || Player::currentScene<Loading>();
}

bool isDecided() {
    const auto* scene = Player::currentScene<GameScene>();
    return scene && scene->isDecided();
}

std::array<int, 2> potionsInBag() {
    return {ownedGoods().itemCount(kHpPotionId), ownedGoods().itemCount(kMpPotionId)};
}

}  // namespace

Bot::Bot(Player& player, Tactics tactics) : player_(player), tactics_(tactics) {}

Bot::~Bot() = default;

void Bot::act() {
    auto* scene = Player::currentScene<GameScene>();
    if (scene && !director().isFading()) {
        if (hud_ != global().hud.get()) enterRoom(*scene);
        // No decision is taken while a gesture is still being played, as a new one would mix with
        // its remaining presses and releases.
        if (!controls_->isBusy() && director().stepNumber() % kStepsPerDecision == 0) decide(*scene);
        keepBooks(*scene);
    }
    // There are no controls before the first room has been entered.
    if (controls_) controls_->update();
    player_.step();
}

// A change of the control mode builds a new HUD in the same room.
void Bot::enterRoom(GameScene& scene) {
    // The old controls must let go before they are replaced, since the new ones know nothing of
    // fingers that are still down.
    if (controls_) controls_->liftFingers();
    if (scene_ != &scene) ++report_.rooms;
    scene_ = &scene;
    hud_ = global().hud.get();
    controls_ = Controls::create(player_);
    fighter_ = std::make_unique<Fighter>(scene.playLayer(), *controls_, tactics_, report_);
    // Counting starts afresh here, so a change in the bag since the last room is not booked as
    // potions drunk.
    potions_ = potionsInBag();
    progressTime_ = Player::seconds();
}

void Bot::decide(GameScene& scene) {
    const bool canPlay = global().hud->controlsEnabled() && !scene.isDecided() && !global().hero->isDead();
    // Windows come before the check below, because a story or a lesson has to be answered even
    // when the hero cannot be played.
    if (answerWindow(scene)) return;
    if (!canPlay || scene.playLayer().isGamePaused()) return controls_->liftFingers();

    expectProgress(scene);
    const ProcessState phase = scene.processState();
    if (errand_) {
        // An errand goes before fighting and before the exit, and is dropped as soon as the
        // fighter reports arrival.
        if (fighter_->travelTo(*errand_)) errand_.reset();
    } else if (phase >= ProcessState::Cleared && phase <= ProcessState::WalkToExit) {
        fighter_->moveOn();
    } else {
        fighter_->fight();
    }
}

bool Bot::answerWindow(GameScene& scene) {
    std::optional<Vec2> spot;
    const auto* pointer = global().hud->child<TutorialPointer>(TutorialPointer::kTag);
    if (screen<PlotLayer>() || screen<TeachingLayer>()) {
        spot = windowSize().center();
    } else if (Node* offer = tactics_.buysPotions ? global().hud->child(PurchaseDialog::kTag) : nullptr) {
        spot = Player::middleOf(offer->get("Button_3"));
    } else if (pointer && pointer->target() && global().hud->controlsEnabled() && !scene.isDecided()) {
        spot = Player::middleOf(*pointer->target());
    }
    if (!spot) return false;
    // Called here too, because decide returns after an answered window and would skip its own
    // check; a window that never closes thus still counts as a stall.
    expectProgress(scene);
    controls_->liftFingers();
    controls_->pause(kReadingSeconds);
    controls_->tap(*spot);
    // A skill lets go of every held button as it begins, a moment after its tap.
    controls_->pause(kReadingSeconds);
    return true;
}

void Bot::keepBooks(GameScene& scene) {
    if (!scene.isDecided()) report_.seconds += kStepSeconds;
    const auto before = std::exchange(potions_, potionsInBag());
    // Only a fall in the count is a drink: 5 to 4 adds one, while 4 to 9, after a purchase or a
    // find, adds nothing.
    report_.hpPotions += std::max(0, before[0] - potions_[0]);
    report_.mpPotions += std::max(0, before[1] - potions_[1]);
}

void Bot::expectProgress(GameScene& scene) {
    const Boss* boss = scene.playLayer().room().boss();
    long long foeHp = boss ? boss->property().getCurrentHp() : 0;
    for (const Ref<Enemy>& enemy : scene.playLayer().enemies()) foeHp += enemy->property().getCurrentHp();
    // Any change of the summed HP restarts the stall clock, upward as well, so newly arrived
    // enemies count as progress.
    if (std::exchange(foeHp_, foeHp) != foeHp) progressTime_ = Player::seconds();
    player_.expect(Player::seconds() - progressTime_ < kStallSeconds, "stalled: {} s without a blow or a way on",
                   kStallSeconds);
}

void Bot::playUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
    // The time of the last progress may date from an earlier call, and the steps passed since then
    // must not count as a stall.
    progressTime_ = Player::seconds();
    // The condition is tested before each act, so nothing is played when it already holds.
    for (const float end = Player::seconds() + seconds; !done(); act()) {
        player_.expect(Player::seconds() < end, "stalled for {} s waiting for {}", seconds, what);
    }
    liftFingers();
}

void Bot::liftFingers() {
    if (!controls_) return;
    // Queued gestures are played to their end first, so that a press still waiting in the queue
    // also gets its release.
    for (; controls_->isBusy(); player_.step()) controls_->update();
    controls_->liftFingers();
    player_.step();
}

void Bot::travelTo(Vec2 point) {
    errand_ = point;
    playUntil("the hero to arrive", [this] { return !errand_ || isDecided(); });
    // Needed when the battle is decided on the way; otherwise the old target would be pursued in
    // the next room.
    errand_.reset();
}

bool Bot::uppercut(const std::function<void(bool apex)>& aloft) {
    liftFingers();
    const Hero& hero = *global().hero;
    const auto rising = [&] { return hero.state() == HeroState::Strike2; };
    for (const float end = Player::seconds() + kRisingSeconds; !rising(); player_.step()) {
        if (Player::seconds() > end) return false;
        if (controls_->isBusy()) {
            // A swipe takes several updates, and another one is not begun until the last has been
            // played out.
            controls_->update();
        } else if (global().getKeyState()) {
            controls_->attack(hero, hero.facing());
        } else {
            controls_->strike(Swipe::Up);
        }
    }
    liftFingers();
    float top = hero.y();
    bool falling = false;
    for (const float end = Player::seconds() + kRisingSeconds; !hero.isOnGround(); player_.step()) {
        player_.expect(Player::seconds() < end, "the hero has not come down from his rising cut");
        // True once, on the first step that is lower than the highest so far: with heights 40, 60,
        // 55, 50 it is set at 55, and falling keeps it unset at 50.
        const bool apex = !falling && hero.y() < top;
        falling = falling || apex;
        top = std::max(top, hero.y());
        aloft(apex);
    }
    return true;
}

void Bot::switchControls() {
    const bool before = global().getKeyState();
    playUntil("the HUD to take touches", [] {
        const bool isFree = global().hud && global().hud->controlsEnabled() && !global().hud->lessons().awaitedButton();
        return isFree && !director().isFading() && !playLayer().isGamePaused();
    });
    player_.tap(global().hud->get("Button_0"));
    for (const std::string_view button : {"Button_3", "Button_2"}) {
        player_.wait(2 * kReadingSeconds);
        // The window is looked up afresh for each button, and the tap is left out if it has closed
        // meanwhile.
        if (PauseLayer* window = screen<PauseLayer>()) player_.tap(window->get(button));
    }
    player_.expect(global().getKeyState() != before, "the controls have not been switched");
}

bool Bot::clearRoom() {
    playUntil("the room to be cleared", [] {
        const auto* scene = Player::currentScene<GameScene>();
        // During a fade or on the loading screen this keeps waiting; it ends the wait once the run
        // has been left altogether.
        if (!scene || director().isFading()) return !isInRun();
        const ProcessState phase = scene->processState();
        return scene->isDecided() || (phase >= ProcessState::Cleared && phase <= ProcessState::Won);
    });
    // Anything but the defeat screen counts as standing, including a run that is already over.
    return !screen<GameFail>();
}

bool Bot::fightRun() {
    const bool survival = global().battleType == BattleType::Survival;
    // Taken once, before the loop, so that a revive does not extend a survival run.
    const float giveUp = Player::seconds() + kLongestSurvivalSeconds;
    const auto isOver = [] { return isDecided() || (!isInRun() && !director().isFading()); };
    do {
        playUntil(
            "the end of the run", [&] { return isOver() || (survival && Player::seconds() >= giveUp); },
            kLongestRunSeconds);
    } while (screen<GameFail>() && revive());
    // Reached without an end when a survival run has used up its time.
    if (!isOver()) quitRun();
    return report_.won = screen<GameWinLayer>() != nullptr;
}

void Bot::quitRun() {
    playUntil("the pause button to work", [] {
        return global().hud && global().hud->controlsEnabled() && !director().isFading() && !playLayer().isGamePaused();
    });
    player_.tap(global().hud->get("Button_0"));
    player_.wait(kReadingSeconds);
    PauseLayer* window = screen<PauseLayer>();
    player_.expect(window != nullptr, "the pause window has not opened");
    player_.tap(window->get("Button_0"));
    player_.until(
        "the battle to be left", [] { return !isInRun() && !director().isFading(); }, kLongestScreenSeconds);
}

bool Bot::revive() {
    constexpr float kAnswerSeconds = 2;
    // The death is counted even if no revive follows. With one revive allowed, the first death
    // gives 1 > 1 and goes on, the second gives 2 > 1 and ends the run.
    if (++report_.deaths > tactics_.revives) return false;
    player_.wait(kReadingSeconds);
    if (GameFail* window = screen<GameFail>()) player_.tap(window->get("Button_0"));
    // If the defeat screen is still up after the wait, the revive has failed and fightRun stops.
    return player_.waitUntil([] { return !screen<GameFail>(); }, kAnswerSeconds);
}

// The back button's place is a good spot for the taps that turn the level-up pages, too.
void Bot::leaveBattle() {
    const float end = Player::seconds() + kLongestScreenSeconds;
    while (Player::currentScene<GameScene>() || director().isFading()) {
        player_.expect(Player::seconds() < end, "stalled on the last screen of a battle");
        // Nothing is tapped during a fade. On the defeat screen there is no victory layer, so the
        // loop just waits for the scene to change.
        GameWinLayer* victory = director().isFading() ? nullptr : screen<GameWinLayer>();
        if (victory) player_.tap(victory->get("Button_0"));
        player_.wait(kReadingSeconds);
    }
}

const RunReport& Bot::playRun() {
    // The report covers one run; the reference returned below shows the next run's figures once
    // playRun is called again.
    report_ = {};
    player_.until("the battle to begin", isInRun);
    fightRun();
    leaveBattle();
    return report_;
}

}  // namespace velmora
