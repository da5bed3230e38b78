#pragma once

#include "inventory/lottery/lottery_window.h"

namespace velmora {

/// Shows one prize, which has been granted already, over the whole screen.
class LotteryOne : public LotteryWindow {
public:
    LotteryOne(const Prize& prize, std::function<void()> onClosed);

private:
    bool admits(const Widget& button) override;
    void onClose() override;
    void updateButton();

    std::function<void()> onClosed_;
};

}  // namespace velmora
