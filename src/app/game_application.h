#pragma once

#include <optional>

#include "engine/scene/application.h"

namespace velmora {

/// The game as a host sees it. The host first sets the folders, the settings and any services of its own.
class GameApplication : public Application {
public:
    ~GameApplication() override;

    /// Starts what the first scene can do before there is a screen, which takes the driver a while to open. With the
    /// size that the screen is to have, its pictures are made ready for it.
    static void prepare(std::optional<Size> frame);

    bool launch(Size frame) override;
    void enterBackground() override;
    void enterForeground() override;
};

/// The largest size up to 800×480 that has the shape of `frame`, cut to whole points.
Size designSizeFor(Size frame);

}  // namespace velmora
