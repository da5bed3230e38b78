#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, in window coordinates. The first finger down has id 0.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
    bool stopped = false;

    /// Keeps this phase from the listeners behind. Whoever has claimed the touch still hears of its end.
    void stopPropagation() { stopped = true; }
};

/// Hears of each finger that its `began` claims. Any callback may be left empty.
struct TouchListener {
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    /// A claimed touch goes no further.
    bool swallows = false;
    /// Negative priorities come before the whole scene graph, lowest first; 0 is the node's place in the drawing.
    int priority = 0;
};

/// Takes every touch that reaches it, so that nothing behind reacts.
inline TouchListener touchBlocker(int priority = 0) {
    return {.began = [](Touch&) { return true; }, .swallows = true, .priority = priority};
}

enum class Key { Back, Backspace, Enter };

}  // namespace velmora
