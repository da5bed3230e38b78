/*
 * Lays the prizes out in a scroll view, where a hidden image of the layout gives the first
 * position and the slot width. count_ numbers the slots for append() and leaveEmpty() alike, and
 * the content widens with each.
 */
#include "battle/victory/prize_strip.h"

#include "data/ui/goods_icon.h"

namespace velmora {
namespace {

constexpr float kIconScale = 2;
constexpr float kGap = 15;
constexpr float kSpringSeconds = 0.3f;

}  // namespace

Ref<ImageView> makePrizeIcon(const Drop& prize) {
    auto frame = makeGoodsIcon(prize.entry.type, prize.entry.id);
    if (prize.entry.type == GoodsType::Gold) {
        frame->add(make<ImageView>("glyph_coin.png")).setPosition(frame->size().center());
    }
    return frame;
}

PrizeStrip::PrizeStrip(Node& layout)
    : view_(layout.get<ScrollView>("subScrollView_0")), firstSlot_(layout.get("subImage_0")) {
    firstSlot_.setVisible(false);
}

void PrizeStrip::append(const Drop& prize, float delay) {
    Node& icon = view_.add(makePrizeIcon(prize));
    // count_ is read before it grows, so the first prize lands on the hidden image's own position.
    icon.setPosition(firstSlot_.position() + Vec2{pitch() * static_cast<float>(count_), 0});
    icon.setScale(0);
    icon.run(act::sequence({act::delay(delay), act::scaleTo(kSpringSeconds, kIconScale, Easing::Back)}));
    widenTo(++count_);
}

void PrizeStrip::leaveEmpty() {
    widenTo(++count_);
}

float PrizeStrip::pitch() const {
    // Icons are shown at double size, so a slot 40 wide gives 40 * 2 + 15 = 95.
    return firstSlot_.size().width * kIconScale + kGap;
}

void PrizeStrip::widenTo(int slots) {
    // At a pitch of 95, three slots make 3 * 95 + 15 = 300.
    view_.setContentSize({pitch() * static_cast<float>(slots) + kGap, view_.size().height});
}

}  // namespace velmora
