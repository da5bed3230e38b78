#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "actors/hero/hero.h"
#include "actors/hero/hero_motion.h"
#include "actors/projectile/bullet_kind.h"
#include "battle/effects/effect.h"

namespace velmora {

/// The states in which an input is taken.
struct Stances {
    HeroStates ground;
    HeroStates air;
};

struct SpeedLines {
    EffectKind kind;
    LineSlant slant;
};
inline constexpr SpeedLines kForwardLines{EffectKind::HorizontalLines, LineSlant::Level};
inline constexpr SpeedLines kRisingLines{EffectKind::VerticalLines, LineSlant::Rising};
inline constexpr SpeedLines kFallingLines{EffectKind::VerticalLines, LineSlant::Falling};
inline constexpr SpeedLines kCentralLines{EffectKind::CentralLines, LineSlant::Level};

/// An attack that a gesture buys with mana.
struct Strike {
    HeroState state;
    int cost;
    SpeedLines lines;
};

struct SkillMove {
    Stances stances;
    std::optional<SpeedLines> lines;
};

/// What follows when a state's movement has played out. `Stand` becomes a fall in the air.
struct Sequel {
    HeroState after;
    HeroState next;
};

/// All that tells the warrior from the mage and fits in a table.
struct MoveTable {
    Gait gait;
    HeroStates open;  ///< A hit can stagger these.
    Stances padPress, padDragLeft, padDragRight, tap, sideSwipe, verticalSwipe;
    Strike dash, rise, slam, plunge;
    std::array<SkillMove, kButtonSkillCount> skills;
    std::span<const Sequel> sequels;  ///< Beyond those that both heroes share.
};

/// A hero's state machine: what entering a state does, what follows it, and which input starts which move.
class MoveSet {
public:
    virtual ~MoveSet() = default;

    const MoveTable& table() const { return table_; }
    /// For `Hero::updateState`.
    void enter(HeroState state, HeroState previous);

    void pressPad(Facing toward);
    void dragPad(Facing toward);
    void releasePad();
    void swipe(Swipe swipe);
    void tap();
    void setCanAttack(bool canAttack) { canAttack_ = canAttack; }
    void useSkill(int index);
    void show(SpeedLines lines) const;

protected:
    MoveSet(Hero& hero, const MoveTable& table);

    /// Follows the part of the entry that both heroes share.
    virtual void onEnter(HeroState state, HeroState previous) = 0;
    virtual void play(HeroState state);
    /// Follows the change to the sequel, if `state` has one.
    virtual void onComplete(HeroState state) = 0;
    virtual void onLoop() {}
    virtual void onFrameEvent(std::string_view event) = 0;
    /// A tap that the state of the moment takes.
    virtual void attack() = 0;
    /// The mana that a skill costs now; nothing, after telling the player why, if it cannot be used.
    virtual std::optional<int> priceOf(int skill) const;

    bool isIn(const Stances& stances) const;
    /// Pays, closes the gesture gate and strikes; false if mana is short.
    bool tryStrike(const Strike& strike, std::optional<Facing> toward = {});
    /// Adds a hit box that goes wherever the hero does.
    void carry(BulletKind kind);
    void discard(BulletKind kind);
    void complete();

    Hero& hero_;
    /// An attack chain has begun, so that a tap takes its next step.
    bool chaining_ = false;

private:
    void enterShared(HeroState state, HeroState previous);
    bool pay(int mana);
    void checkNearestEnemy();

    const MoveTable& table_;
    bool canAttack_ = true;
};

}  // namespace velmora
