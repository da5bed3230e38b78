#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/host/window_loop.h"
#include "engine/scene/node.h"

namespace velmora {

/// Stands in for the fingers that a mouse lacks: a key is a finger on the battle HUD, so the game knows nothing of
/// keys.
class HudKeys : public KeyControls {
public:
    struct Binding;

    void setKey(std::string_view name, bool down) override;
    void update() override;

private:
    /// One press of a key, until its finger has lifted.
    struct Press {
        std::string_view key;
        const Binding* binding = nullptr;
        int finger = 0;
        bool released = false;
        bool tried = false;  // A press and a release between two steps still make a tap.
        bool landed = false;
        Weak<Node> target;
        std::optional<Vec2> touch;
    };

    bool isOverruled(const Press& press, Node* hud) const;
    bool waitsItsTurn(const Press& press) const;
    static void land(Press& press, Node& hud);
    static void lift(Press& press);

    std::vector<Press> presses_;  // Oldest first.
    int nextFinger_ = 1 << 30;    // Beyond any that a touch screen reports.
};

}  // namespace velmora
