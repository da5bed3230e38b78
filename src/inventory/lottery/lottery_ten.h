#pragma once

#include "inventory/lottery/lottery_window.h"

namespace velmora {

class Armature;

/// Reveals ten prizes, which have been granted already, one after another, and then offers the same draw again.
class LotteryTen : public LotteryWindow {
public:
    LotteryTen(DrawKind kind, std::vector<Prize> prizes, std::function<void()> onClosed);

    /// How many prizes have been shown.
    int getShowEquipNum() const { return shown_; }

private:
    void onClose() override { onClosed_(); }
    bool isRevealing() const { return shown_ < kTenDraws; }
    Node& slot(int index);
    Armature& lightSlot(std::string_view movement, int z);

    /// Starts on the next slot, or ends the reveal.
    void initEquip();
    void showEquip();
    void showRarePrize();
    void skip();
    void drawAgain();
    void updateButton();

    DrawKind kind_;
    std::vector<Prize> prizes_;
    std::function<void()> onClosed_;
    int shown_ = 0;
    /// Hurries on, up to the next rare prize.
    bool skipping_ = false;
    /// The little chest that is bursting on the next slot.
    Weak<Node> opening_;
    std::vector<Ref<Node>> backlights_;
};

}  // namespace velmora
