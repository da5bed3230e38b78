/*
 * Reveals ten prizes as a chain. `initEquip` looks at slot `shown_` and starts a timer or a chest
 * animation; when that ends, `showEquip` fills the slot and counts it, and `initEquip` runs again.
 * A rare prize interrupts the chain with a `LotteryOne` panel, whose closing resumes it. After the
 * tenth prize the buttons for closing and drawing again appear, and `drawAgain` restarts the chain
 * in the same window.
 */
#include "inventory/lottery/lottery_ten.h"

#include <fmt/core.h>

#include <utility>

#include "data/ui/game_ui.h"
#include "engine/skeleton/armature.h"
#include "inventory/lottery/lottery_one.h"

namespace velmora {
namespace {

struct AgainOffer {
    DrawKind kind;
    std::string_view button;
    std::string_view mark;
    std::string_view price;
};

constexpr std::array kAgainOffers{
    AgainOffer{DrawKind::TenForDiamonds, "Button_1", "image_31", "atlasLabel_0"},
    AgainOffer{DrawKind::TenForGold, "Button_2", "image_32", "atlasLabel_1"},
};
constexpr std::string_view kSkip = "Button_0";
constexpr std::string_view kClose = "Button_3";
constexpr std::string_view kPricePlate = "Image_13";
// Slot 0 is "Image_3" and slot 9 is "Image_12".
constexpr int kFirstSlotNumber = 3;
constexpr int kImagesPerSlot = 3;

constexpr std::string_view kRevealTimer = "reveal";
constexpr float kPauseSeconds = 0.2f;
constexpr float kSkipSeconds = 1.0f / 15;

}  // namespace

LotteryTen::LotteryTen(DrawKind kind, std::vector<Prize> prizes, std::function<void()> onClosed)
    : LotteryWindow("u24_1.json", {.dim = 200, .dimSeconds = kPauseSeconds, .modal = true}),
      kind_(kind),
      prizes_(std::move(prizes)),
      onClosed_(std::move(onClosed)) {
    setName("LotteryTen");
    const auto isOver = [this] { return !isRevealing(); };
    // Skipping needs a chest on screen, since `skip` removes it without a check. During the pause
    // before a rare prize there is none, so the button does nothing.
    bind(kSkip, [this] { skip(); }, {.when = [this] { return bool(opening_); }});
    bind(kClose, [this] { popClose(); }, {.when = isOver});
    for (const AgainOffer& offer : kAgainOffers) {
        setNumber(offer.price, termsOf(offer.kind).price);
        bind(offer.button, [this] { drawAgain(); }, {.when = isOver});
    }
    updateButton();
    popOpen();
    after(kRevealTimer, kPauseSeconds, [this] { initEquip(); });
}

Node& LotteryTen::slot(int index) {
    return get(fmt::format("Image_{}", kFirstSlotNumber + index));
}

Armature& LotteryTen::lightSlot(std::string_view movement, int z) {
    Armature& effect = layout().add(make<Armature>("box3_w", movement), z);
    effect.setPosition(slot(shown_).position());
    return effect;
}

// Must be called once for each slot, by whatever finished the slot before. The order of the cases
// matters: the end is tested first because `prizes_[shown_]` is valid only while revealing, and
// rarity comes before skipping so that no rare prize is rushed past.
void LotteryTen::initEquip() {
    const auto showAndGoOn = [this] {
        showEquip();
        initEquip();
    };
    if (!isRevealing()) {
        skipping_ = false;
        updateButton();
    } else if (prizes_[shown_].isRare()) {
        skipping_ = false;
        // The light stays behind its slot after the reveal, so it is kept here for `drawAgain` to
        // remove.
        backlights_.push_back(&lightSlot("backlight", -1));
        after(kRevealTimer, kPauseSeconds, [this] { showRarePrize(); });
    } else if (skipping_) {
        after(kRevealTimer, kSkipSeconds, showAndGoOn);
    } else {
        Armature& chest = lightSlot("iconappear", 1);
        opening_ = &chest;
        chest.onComplete([this, showAndGoOn](const std::string&) {
            // `opening_` is emptied before the chain goes on, because the next slot may put its
            // own chest there.
            std::exchange(opening_, nullptr)->removeFromParent();
            showAndGoOn();
        });
    }
}

void LotteryTen::showEquip() {
    slot(shown_).setVisible(true);
    // Slot 4 gets frame 13 and label 4, so it fills "image_13", "image_14" and "label_4".
    showPrize(prizes_[shown_], kImagesPerSlot * shown_ + 1, shown_);
    ++shown_;
}

void LotteryTen::showRarePrize() {
    // The panel has to be made before `showEquip`, which moves `shown_` on to the next prize. The
    // chain stands still until the panel closes.
    gameUI().open(UiTag::SingleResult, make<LotteryOne>(prizes_[shown_], whileAlive(*this, [this] { initEquip(); })));
    showEquip();
}

void LotteryTen::skip() {
    skipping_ = true;
    std::exchange(opening_, nullptr)->removeFromParent();
    // The chest is gone before it could finish, so the chain is restarted by hand. `shown_` has
    // not changed, so the same slot is now shown after the short delay.
    initEquip();
}

void LotteryTen::drawAgain() {
    std::vector<Prize> prizes = purchase(kind_);
    // Nothing has been touched yet, so a failed payment leaves the old results on screen.
    if (prizes.empty()) return;
    prizes_ = std::move(prizes);
    // Going back to 0 turns `isRevealing` on again, which `updateButton` and `initEquip` below
    // rely on.
    shown_ = 0;
    for (const Ref<Node>& light : std::exchange(backlights_, {})) light->removeFromParent();
    for (int index = 0; index < kTenDraws; ++index) slot(index).setVisible(false);
    updateButton();
    initEquip();
}

void LotteryTen::updateButton() {
    show(kSkip, isRevealing());
    show(kClose, !isRevealing());
    show(kPricePlate, !isRevealing());
    for (const AgainOffer& offer : kAgainOffers) {
        for (const auto name : {offer.button, offer.mark, offer.price})
            show(name, !isRevealing() && offer.kind == kind_);
    }
}

}  // namespace velmora
