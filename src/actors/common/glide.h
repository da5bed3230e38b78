#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// Monsters and bosses think and move this often.
inline constexpr float kAiTickSeconds = 0.1f;

/// Puts `actor` at `target` at once, while `figure`, the child that draws it, follows over one AI tick.
/// Steps taken ten times a second thus look like smooth motion. The figure must run no other actions.
inline void glideTo(Node& actor, Node& figure, Vec2 target) {
    figure.moveBy(actor.position() - target);
    actor.setPosition(target);
    figure.stopActions();
    figure.run(act::moveTo(kAiTickSeconds, {}));
}

}  // namespace velmora
