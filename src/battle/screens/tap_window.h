#pragma once

#include "data/ui/window.h"

namespace velmora {

/// A window that takes every touch ahead of all else, and moves on when the finger lifts.
class TapWindow : public Window {
protected:
    TapWindow(std::string_view layoutFile, WindowOptions options);

    virtual void onTap(Vec2 point) = 0;
};

}  // namespace velmora
