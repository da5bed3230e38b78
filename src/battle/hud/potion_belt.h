#pragma once

#include "battle/hud/hud_button.h"

namespace velmora {

struct Potion;

/// The three potions: drunk from their buttons or when the played hero runs low, and bought when none is left.
class PotionBelt {
public:
    PotionBelt(Node& hud, Node& layout);

    /// Ignores a button that holds no potion.
    void tap(HudButton button);
    /// Once a step.
    void drinkIfLow();
    void updateItemNum();

private:
    void use(const Potion& potion);
    void restore(const Potion& potion);
    void transform();
    bool takeOne(const Potion& potion);
    void offer(const Potion& potion);

    Node& hud_;
    Node& layout_;
};

}  // namespace velmora
