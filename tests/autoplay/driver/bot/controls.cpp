/*
 * Turns the wishes walk, attack, strike and rest into touches, in one way for held buttons and in
 * another for the pad. Some touches are sent at once; others are queued as gestures, of which
 * update plays one per call, so a tap or a swipe spreads over several steps. Both kinds remember
 * what they hold, which lets the same wish be repeated at each decision without pressing again.
 */
#include "autoplay/driver/bot/controls.h"

#include <cmath>

#include "battle/hud/game_control_ui_layer.h"
#include "data/game_time.h"
#include "data/global.h"

namespace velmora {
namespace {

// Separate fingers let a direction and the attack button be held together while a third one taps.
enum Finger { kMoveFinger, kAttackFinger, kTapFinger };

/// Three buttons that act for as long as they are held.
class ButtonControls : public Controls {
public:
    explicit ButtonControls(Player& player) : Controls(player) {}

    void walk(const Hero& hero, Facing toward) override {
        pressAfreshIfIgnored(hero);
        holdAttack(false);
        holdDirection(toward);
    }

    void attack(const Hero& hero, Facing toward) override {
        pressAfreshIfIgnored(hero);
        // The direction is pressed only to turn the hero or if it is held already, so one who
        // faces his target strikes from where he stands.
        if (direction_ || hero.facing() != toward) holdDirection(toward);
        holdAttack(true);
    }

    // The only one is the dash: a direction tapped twice.
    void strike(Swipe swipe) override {
        if (swipe != Swipe::Left && swipe != Swipe::Right) return;
        liftFingers();
        const Facing toward = swipe == Swipe::Left ? Facing::Left : Facing::Right;
        const Node* button = directionButton(toward);
        for (int taps = 0; button && taps < 2; ++taps) tap(*button);
        // Noted before the queued taps are played, so that holdDirection keeps off this button for
        // a while and does not add a further tap to the dash.
        lastReleased_ = toward;
        releaseTime_ = getCurrentTime();
    }

    void rest(const Hero&) override { liftFingers(); }

    void liftFingers() override {
        holdAttack(false);
        releaseDirection();
    }

private:
    static constexpr int kDoubleTapMillis = 650;
    static constexpr int kPatience = 3;

    static Node* directionButton(Facing toward) { return hudButton(toward == Facing::Left ? "Button_8" : "Button_9"); }

    // A skill makes the HUD forget which buttons are held.
    void pressAfreshIfIgnored(const Hero& hero) {
        const bool isIgnored = hero.state() == HeroState::Stand && !hero.isPaused() && (direction_ || attacking_);
        idleWishes_ = isIgnored ? idleWishes_ + 1 : 0;
        // The fourth idle decision in a row lets go, and the caller then presses again; a shorter
        // pause between two moves is left alone.
        if (idleWishes_ <= kPatience) return;
        idleWishes_ = 0;
        liftFingers();
    }

    void holdDirection(Facing toward) {
        if (direction_ == toward) return;
        releaseDirection();
        // A second press within 650 ms would be a double tap. After a release at 1000, the same
        // direction is refused at 1400 and taken at 1650; the opposite one need not wait.
        const bool wouldDash = lastReleased_ == toward && millisSince(releaseTime_) < kDoubleTapMillis;
        const Node* button = directionButton(toward);
        if (wouldDash || !button) return;
        player_.press(Player::middleOf(*button), kMoveFinger);
        direction_ = toward;
    }

    void releaseDirection() {
        if (!direction_) return;
        player_.release(kMoveFinger);
        lastReleased_ = std::exchange(direction_, std::nullopt);
        releaseTime_ = getCurrentTime();
    }

    void holdAttack(bool held) {
        if (attacking_ == held) return;
        const Node* button = held ? hudButton("Button_10") : nullptr;
        if (button) player_.press(Player::middleOf(*button), kAttackFinger);
        if (!held) player_.release(kAttackFinger);
        // Stays false when the button is hidden, so the next wish tries again and no release is
        // sent for a press that never happened.
        attacking_ = button != nullptr;
    }

    std::optional<Facing> direction_;
    std::optional<Facing> lastReleased_;
    decltype(getCurrentTime()) releaseTime_ = 0;
    bool attacking_ = false;
    int idleWishes_ = 0;
};

/// One finger, which is either on the pad or tapping and swiping beside it.
class PadControls : public Controls {
public:
    explicit PadControls(Player& player) : Controls(player) {}

    void walk(const Hero& hero, Facing toward) override {
        if (isChannelling(hero)) return tapAttackZone();
        // The pad acts only at the moment of a press, and only on a hero who is free just then.
        if (direction_ == toward && hero.facing() == toward && hero.state() != HeroState::Stand) return;
        // The release goes out at once and the new press waits in the queue, which keeps them
        // apart even for the same spot.
        liftFingers();
        direction_ = toward;
        then([this, toward] { player_.press(toward == Facing::Left ? kPadLeft : kPadRight, kMoveFinger); });
    }

    void attack(const Hero& hero, Facing toward) override {
        if (hero.facing() != toward) return walk(hero, toward);
        // A mage who is casting or channelling is left alone, since a further tap would end the
        // bolts.
        const bool isCasting = hero.heroId() == HeroId::Mage && hero.state() == HeroState::Attack1;
        if (!isCasting && !isChannelling(hero)) tapAttackZone();
    }

    void strike(Swipe swipe) override {
        // The entries must stand in the order of the Swipe values, because indexOf picks one by
        // position.
        static constexpr std::array<Vec2, 4> kMotions{{{-60, 0}, {60, 0}, {0, -60}, {0, 60}}};
        liftFingers();
        then([this] { player_.press(kAttackSpot, kMoveFinger); });
        then([this, swipe] { player_.move(kAttackSpot + kMotions[indexOf(swipe)], kMoveFinger); });
        then([this] { player_.release(kMoveFinger); });
    }

    void rest(const Hero& hero) override { isChannelling(hero) ? tapAttackZone() : liftFingers(); }

    void liftFingers() override {
        // Clears the direction as it tests it, so a second call sends no second release.
        if (std::exchange(direction_, std::nullopt)) player_.release(kMoveFinger);
    }

private:
    // Low on the screen, where the arrows of exits and ladders seldom are.
    static constexpr Vec2 kPadLeft{75, 80};
    static constexpr Vec2 kPadRight{225, 80};
    static constexpr Vec2 kAttackSpot{400, 110};
    static constexpr float kSecondsBetweenTaps = 0.1f;

    /// The mage's bolts go on until a second tap.
    static bool isChannelling(const Hero& hero) {
        return hero.heroId() == HeroId::Mage && hero.state() == HeroState::Attack2;
    }

    void tapAttackZone() {
        liftFingers();
        tap(kAttackSpot);
        pause(kSecondsBetweenTaps);
    }

    std::optional<Facing> direction_;
};

}  // namespace

// The mode is read once, here. After a switch, new controls have to be created.
std::unique_ptr<Controls> Controls::create(Player& player) {
    if (global().getKeyState()) return std::make_unique<ButtonControls>(player);
    return std::make_unique<PadControls>(player);
}

void Controls::tap(Vec2 point) {
    then([this, point] { player_.press(point, kTapFinger); });
    // An empty gesture keeps the finger down for one more update between press and release.
    then([] {});
    then([this] { player_.release(kTapFinger); });
}

void Controls::pause(float seconds) {
    // A pause is a row of empty gestures, so it holds back whatever is queued after it but not the
    // game.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) then([] {});
}

void Controls::update() {
    if (gesture_.empty()) return;
    gesture_.front()();
    gesture_.pop_front();
}

// Gives null for a hidden button as well as for a missing one, so callers need a single check.
Node* hudButton(std::string_view name) {
    Node* button = global().hud ? global().hud->find(name) : nullptr;
    return button && button->isShown() ? button : nullptr;
}

}  // namespace velmora
