#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace velmora {

/// Moves a bar or a button onto the screen and off it, always back to the place that it had at first.
class Slider {
public:
    /// The way in, as offsets from that place.
    struct Path {
        Vec2 start;
        Vec2 overshoot;
        Vec2 rebound;
    };

    static constexpr float kEntrySeconds = 0.8f;

    explicit Slider(Node& node) : node_(&node), home_(node.position()), scale_(node.scale()) {}

    Vec2 home() const { return home_; }
    void enter(const Path& path, float delay = 0);
    void leave(Vec2 offset, float seconds = 0.4f);

private:
    void interrupt();

    Ref<Node> node_;
    Vec2 home_;
    Vec2 scale_;
};

}  // namespace velmora
