/*
 * Keeps a count between 1 and what can be spared, shows the proceeds for it, and after each sale
 * either fits the count to the remainder or closes.
 */
#include "inventory/common/sell_dialog.h"

#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"

namespace velmora {

SellDialog::SellDialog(const Belonging& goods, std::function<void()> onSold)
    : Window("u14_1.json", kDialog), goods_(goods), onSold_(std::move(onSold)) {
    setName("Sell");
    showHeading(*this, goods_);
    setNumber("label_5", goods_.record().sell);
    bind("Button_0", [this] { close(); });
    bind("Button_2", [this] { confirm(); });
    bind("Button_3", [this] { choose(sellCount_ - 1); });
    bind("Button_4", [this] { choose(sellCount_ + 1); });
    bind("Button_5", [this] { choose(goods_.spare()); });
    choose(1);
}

void SellDialog::choose(int count) {
    const int owned = goods_.spare();
    // With 5 to spare, 6 becomes 5 and 0 becomes 1. The outer max keeps 1 even when nothing is
    // left.
    sellCount_ = std::max(1, std::min(count, owned));
    setNumber("label_3", owned);
    // Multiplying as long long keeps a large total from overflowing before saturate narrows it.
    setNumber("label_8", saturate(1LL * goods_.record().sell * sellCount_));
    setNumber("atlasLabel_0", sellCount_);
    setNumber("atlasLabel_1", owned);
}

void SellDialog::confirm() {
    if (!sell(goods_, sellCount_)) return;
    // Choosing again fits the count to the rest: after selling 6 of 10, it drops to 4.
    goods_.spare() > 0 ? choose(sellCount_) : close();
    onSold_();
}

}  // namespace velmora
