/*
 * Shows a single prize behind a white flash that fades out while the layout fades in. The buttons
 * are bound only when the flash has gone, so nothing can be pressed during it. Closing moves the
 * tutorial on and then tells the opener through `onClosed_`.
 */
#include "inventory/lottery/lottery_one.h"

#include "data/progress/tutorial.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace velmora {
namespace {

constexpr std::string_view kClose = "Button_0";
constexpr std::string_view kConfirm = "Button_1";
constexpr float kFlashSeconds = 0.4f;

}  // namespace

LotteryOne::LotteryOne(const Prize& prize, std::function<void()> onClosed)
    : LotteryWindow("u25_1.json", {.modal = true}), onClosed_(std::move(onClosed)) {
    setName("LotteryOne");
    add(make<Sprite>("u0339.jpg"), -1).setPosition(windowSize().center());
    // Frame 1 and label 0 fill "image_1", "image_2" and "label_0".
    showPrize(prize, 1, 0);
    layout().setOpacity(0);
    layout().run(act::fadeIn(kFlashSeconds));
    add(make<ColorLayer>(kWhite))
        .run(act::sequence({act::fadeOut(kFlashSeconds), act::call([this] { updateButton(); }), act::removeSelf()}));
}

void LotteryOne::updateButton() {
    for (const std::string_view button : {kClose, kConfirm})
        bind(button, [this] { close(); }, {.afterAnimation = true});
    if (tutorialAt(TutorialStep::TakeLotteryPrize)) TutorialPointer::show(*this, get(kConfirm));
}

bool LotteryOne::admits(const Widget& button) {
    return !tutorialAt(TutorialStep::TakeLotteryPrize) || button.name() == kConfirm;
}

void LotteryOne::onClose() {
    // The step has to change before the callback, because `LotteryAward` picks its pointer from
    // the current step when it takes touches again.
    advanceTutorialFrom({TutorialStep::TakeLotteryPrize});
    onClosed_();
}

}  // namespace velmora
