#pragma once

#include "engine/scene/sprite.h"

namespace velmora {

/// Asks before the game ends, and takes every touch until it is answered. The town stays in full view around it.
class ExitDialog : public Layer {
public:
    /// Over the whole running scene, unless it is there already.
    static void open();

    ExitDialog();
};

}  // namespace velmora
