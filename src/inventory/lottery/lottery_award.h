#pragma once

#include "inventory/lottery/lottery_window.h"

namespace velmora {

/// The lottery's window with its three draws. It takes no touches from a draw until the results have been closed.
class LotteryAward : public LotteryWindow {
public:
    LotteryAward();

    bool getTouchEvent() const { return touchEvent_; }

private:
    bool admits(const Widget& button) override;
    /// The one button that the tutorial allows, or null.
    Widget* tutorialButton();
    void setTouchEvent(bool on);

    void startDraw(DrawKind kind);
    void openChest(std::string_view armature, std::function<void()> then);
    void showResults(DrawKind kind, const std::vector<Prize>& prizes);

    bool touchEvent_ = false;
};

}  // namespace velmora
