#pragma once

#include <optional>

#include "actors/common/enemy_attack.h"
#include "actors/common/status_effects.h"

namespace velmora {

class Hero;

/// The rating of a won stage, from 1 to 3.
int starsFor(int damageTaken, int maxHp);

/// What wears a hero down and restores it: hits, invincibility, recovery, status effects and the glow of an orb.
class HeroVitals {
public:
    explicit HeroVitals(Hero& hero);

    void update();

    /// `facing` is the attacker's.
    void takeHit(HitForce force, int damage, Facing facing);
    /// Without the blows that knock away.
    int damageTaken() const { return damageTaken_; }

    bool isInvincible() const { return invincibleSince_.has_value(); }
    void becomeInvincible();

    void initHeroDebuff(DebuffType type);
    bool isStunned() const { return status_.has(DebuffType::Stun); }
    bool isFrozen() const { return status_.has(DebuffType::Freeze); }
    void startGlow(Hue hue);

private:
    struct Glow {
        TintPulse tint;
        int since;
    };

    void loseHp(int damage);
    void reel(HitForce force, Facing facing);
    void updateHeroGod();
    void recover();
    void updateHeroDebuff();
    void createHeroDebuff(DebuffType type);
    void updateColor();

    Hero& hero_;
    StatusEffects status_;
    std::optional<Glow> glow_;
    std::optional<int> invincibleSince_;
    int mpRegenTime_;
    int hpRegenTime_;
    int damageTaken_ = 0;
};

}  // namespace velmora
