#pragma once

#include <span>

#include "battle/screens/tap_window.h"

namespace velmora {

struct PlotLine;

/// One story dialogue, a line for each tap. Closing it moves the battle, the town or the world map on.
class PlotLayer : public TapWindow {
public:
    static constexpr std::string_view kLayout = "u101_1.json";

    explicit PlotLayer(int plot);

    /// Call it once the window has been added. A story without lines closes at once.
    void showLayer();

protected:
    void onTap(Vec2 point) override;
    void onClose() override;

private:
    void setPlotInfo();

    int plot_;
    std::span<const PlotLine> lines_;  ///< From the one that is shown.
};

}  // namespace velmora
