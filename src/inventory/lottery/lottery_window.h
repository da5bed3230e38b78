#pragma once

#include <vector>

#include "data/ui/window.h"
#include "inventory/lottery/lottery_rules.h"

namespace velmora {

/// What the lottery's window and its two result panels share.
class LotteryWindow : public Window {
protected:
    using Window::Window;

    /// `buyDraw`, which also answers a shortage of gold with the exchange.
    static std::vector<Prize> purchase(DrawKind kind);
    /// Fills in the frame "image_N" with N = `frame`, the icon that follows it, and the text "label_N".
    void showPrize(const Prize& prize, int frame, int label);
};

}  // namespace velmora
