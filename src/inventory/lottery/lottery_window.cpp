/*
 * Holds the two steps that the lottery's windows share: paying for a draw and filling in a prize's
 * widgets.
 */
#include "inventory/lottery/lottery_window.h"

#include <fmt/core.h>

#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/ui/goods_icon.h"
#include "inventory/menu/money_window.h"

namespace velmora {

std::vector<Prize> LotteryWindow::purchase(DrawKind kind) {
    std::vector<Prize> prizes = buyDraw(kind);
    // A shortage of diamonds is answered only by the empty list, which the callers must check.
    if (prizes.empty() && termsOf(kind).currency == Currency::Gold) {
        global().defeatWindowOpen = false;
        RechargeGoldWindos();
    }
    return prizes;
}

void LotteryWindow::showPrize(const Prize& prize, int frame, int label) {
    const auto& [type, id, count] = prize.goods;
    // The frame follows the grade of the draw. A call with frame 4 and label 1 fills "image_4",
    // "image_5" and "label_1".
    setImage(fmt::format("image_{}", frame), goodsFrameImage(type, id, prize.grade));
    setImage(fmt::format("image_{}", frame + 1), getGoodsIconID(type, id));
    setText(fmt::format("label_{}", label), fmt::format("{}x{}", getGoodsName(type, id), count));
}

}  // namespace velmora
