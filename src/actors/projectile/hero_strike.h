#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "actors/common/knock_steps.h"
#include "actors/projectile/hero_attack.h"

namespace velmora {

class Boss;

/// A hitting frame of a hero's attack: "at1_hit1" to "at2_hit5".
struct HitEvent {
    int bones;  ///< It hits with the boxes "hit1" and, if this is 2, "hit2".
    HitType type;

    static std::optional<HitEvent> parse(std::string_view frameEvent);
};

/// Settles what the hitting frames of one hit box or missile touch.
class HeroStrike {
public:
    explicit HeroStrike(const HeroAttack& attack) : attack_(attack) {}

    /// Each of the `boxes` on the map opens every chest that it touches, and wounds one monster at most.
    void hitBlockLogic(std::span<const Rect> boxes, HitType type);
    /// It has wounded a monster, or a boss other than the dragon.
    bool hasHit() const { return hasHit_; }

private:
    /// `bones` is the number of boxes that the hitting frame tests.
    void strikeMonsters(const Rect& box, HitType type, int bones);
    /// False when that ends the hitting frame.
    bool strikeBoss(Boss& boss, const Rect& box, HitType type);

    HeroAttack attack_;
    bool hasHit_ = false;
    bool skipsDragon_ = false;
};

/// The screen strike of a warrior who is `facing` that way. It never misses, and no level lessens it.
void strikeEveryEnemy(const HeroAttack& attack, Facing facing);

}  // namespace velmora
