#pragma once

#include "engine/core/geometry.h"

namespace velmora {

/// What a host starts. Destroying it is the last thing that happens to the game.
class Application {
public:
    virtual ~Application() = default;

    /// Called first when the application is launched while its screen opens: starts what the first frame needs the
    /// longest to make ready.
    virtual void prepare(Size /*frame*/) {}
    /// Sets the director's design size for a screen of `frame` pixels and runs the first scene. A host may call it on
    /// a thread of its own while the screen opens, so it neither draws nor makes a sound.
    /// Returns false, having logged why, when the game cannot start.
    virtual bool launch(Size frame) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace velmora
