/*
 * Declares the warrior's side of `MoveSet`: the base class decides whether an input is taken, and
 * these overrides supply his hit boxes, chain steps, clones and burning, and adjust skill prices.
 */
#pragma once

#include "actors/hero/move_set.h"

namespace velmora {

/// The warrior's sword chain, strikes and skills.
class WarriorMoves : public MoveSet {
public:
    explicit WarriorMoves(Hero& hero);

private:
    void onEnter(HeroState state, HeroState previous) override;
    void onComplete(HeroState state) override;
    void onFrameEvent(std::string_view event) override;
    void attack() override;
    std::optional<int> priceOf(int skill) const override;

    void swing(HeroState state);
    void putLeapAway(float after = 0);
    void continueChain();
    void addShadowClones();
    void igniteEnemies();
};

}  // namespace velmora
