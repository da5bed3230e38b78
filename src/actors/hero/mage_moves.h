#pragma once

#include "actors/hero/move_set.h"

namespace velmora {

/// The mage's lightning, strikes and skills. Most are spells that she leaves on the map.
class MageMoves : public MoveSet {
public:
    explicit MageMoves(Hero& hero);

private:
    void onEnter(HeroState state, HeroState previous) override;
    void play(HeroState state) override;
    void onComplete(HeroState state) override;
    void onLoop() override;
    void onFrameEvent(std::string_view event) override;
    void attack() override;

    void startLightning();
    void teleport();
    void cast(BulletKind kind) const { cast(kind, hero_.position()); }
    void cast(BulletKind kind, Vec2 at) const;
    /// Where her animation says that a spell appears: the near end of a stretch, and a random x along it.
    Vec2 aimPoint() const;
    float aimSpot() const;

    /// Her height before she rose, where the spells of a rising move appear.
    float baseY_ = 0;
    std::size_t boltsCast_ = 0;
};

}  // namespace velmora
