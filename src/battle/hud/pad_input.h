#pragma once

#include <optional>

#include "actors/hero/hero.h"

namespace velmora {

/// The strike that a drag in the swipe zone asks for. Its direction is that of the whole `drag`, and the last `motion`
/// must be fast enough that way.
std::optional<Swipe> swipeOf(Vec2 drag, Vec2 motion);

/// Pad mode: the first finger walks the hero in the left of the window, and taps and swipes attacks in the rest.
class PadInput : public Node {
public:
    /// The pad does nothing while `enabled` says no.
    explicit PadInput(std::function<bool()> enabled);

    /// To be given to a node that lies under the HUD's buttons.
    TouchListener listener();

private:
    void press(Vec2 point);
    void drag(const Touch& touch);
    void steer(Vec2 point, float motion);
    void swipe(Vec2 point, Vec2 motion);
    void release(Vec2 point);

    void showRing(Vec2 point);
    void showTrail(Vec2 point);

    std::function<bool()> enabled_;
    Node& knob_;
    Node& cursor_;
    Vec2 touchStart_;
    int lastTrailTime_ = 0;
};

}  // namespace velmora
