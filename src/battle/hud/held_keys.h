#pragma once

#include <algorithm>
#include <optional>

#include "battle/hud/hud_button.h"
#include "data/types.h"

namespace velmora {

/// Button mode: the move and attack buttons, which act for as long as they are held.
class HeldKeys {
public:
    static constexpr std::array kButtons{HudButton::MoveLeft, HudButton::MoveRight, HudButton::Attack};
    static constexpr bool holds(HudButton button) { return std::ranges::find(kButtons, button) != kButtons.end(); }

    /// Both ignore any button that is not one of `kButtons`.
    void press(HudButton button);
    /// The second quick release of one move button dashes.
    void release(HudButton button);
    /// Lets go of a button whose release does not count as a gesture.
    void drop(HudButton button);
    void dropAll();

    /// Once a step.
    void apply() const;

private:
    std::optional<Facing> moving_;
    bool attacking_ = false;
    std::optional<Facing> lastReleased_;
    int lastReleaseTime_ = 0;
};

}  // namespace velmora
