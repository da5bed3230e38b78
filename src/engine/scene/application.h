#pragma once

#include "engine/core/geometry.h"

namespace velmora {

/// What a host starts. Destroying it is the last thing that happens to the game.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the director's design size for a screen of `frame` pixels and runs the first scene.
    /// Returns false, having logged why, when the game cannot start.
    virtual bool launch(Size frame) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace velmora
