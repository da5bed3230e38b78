#pragma once

#include <optional>
#include <string_view>

#include "actors/common/reach.h"
#include "data/dice.h"

namespace velmora {

enum class AiMode { Wander = 1, Chase = 2, Mining = 3 };
enum class EnemyGait { Fixed, Walker, Flyer, Bat };

/// What a chasing monster does while the hero is out of its reach.
enum class Pursuit {
    Fly,             ///< Flies straight at the hero.
    AwayOrApproach,  ///< Approaches on the hero's floor, and walks off on any other.
    WaitOrApproach,  ///< Approaches unless it is near already.
    NearOrFar,       ///< Attacks after an approach from afar, and waits after one from nearby.
};

/// When a monster starts and ends a chase. A knock-back starts one whatever the temper.
struct Temper {
    AiMode start = AiMode::Wander;
    std::optional<Reach> notice;
    std::optional<float> giveUpDistance;
    std::optional<float> giveUpSeconds;

    bool notices(Vec2 gap) const { return notice && notice->covers(gap); }
    bool givesUp(Vec2 gap, float chaseSeconds) const;
};

/// An attack that carries the monster along.
struct Dash {
    int attacks = 1;
    float speed = 0;     ///< A bat dashes at its speed of the moment instead.
    float turnBack = 0;  ///< It turns once it is this far past the hero; 0 for never.
    bool rebounds = true;
};

/// A run past the hero, between attacks.
struct RunPast {
    float speed = 0;
    IntRange overshoot;
    bool tireless = false;  ///< Always attacks afterwards, where others rest half of the time.
};

enum class Habit {
    None,
    Restless,  ///< Wanders more than it waits.
    Timid,     ///< Strikes back only half of the time.
};

/// Everything about a monster that is not in its catalogue record. Speeds are points per second.
struct EnemyKind {
    std::string_view species;
    EnemyGait gait = EnemyGait::Fixed;
    Temper temper;
    float speed = 0;
    Reach attackReach;  ///< Within this, an approach ends in an attack.
    Reach findReach;    ///< Within this, it attacks without approaching.
    Pursuit pursuit = Pursuit::AwayOrApproach;
    float nearDistance = 0;  ///< For `WaitOrApproach`.
    IntRange stopRange;
    IntRange chaseWait{1, 2};  ///< Plays of "stand" between attacks.
    std::optional<Dash> dash;
    std::optional<RunPast> run;
    int throws = 0;  ///< How often in a row a rat throws its bomb or pick.
    Habit habit = Habit::None;

    bool flies() const { return gait == EnemyGait::Flyer || gait == EnemyGait::Bat; }
};

inline constexpr int kFirstOreKind = 33;

/// A kind that is not known stands still, as ores do.
const EnemyKind& enemyKind(int kind);

}  // namespace velmora
