#pragma once

#include "engine/scene/application.h"

namespace velmora {

/// The game as a host sees it. The host first sets the folders, the settings and any services of its own.
class GameApplication : public Application {
public:
    ~GameApplication() override;

    /// Decodes the title's pictures for the screen on threads of their own.
    void prepare(Size frame) override;
    bool launch(Size frame) override;
    void enterBackground() override;
    void enterForeground() override;
};

/// The largest size up to 800×480 that has the shape of `frame`, cut to whole points.
Size designSizeFor(Size frame);

}  // namespace velmora
