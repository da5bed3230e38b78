/*
 * Runs the lottery's main window. A press that passes `admits` goes to `startDraw`, which takes
 * the prizes first and only then plays the chest over a dimmed stage and opens the panel with the
 * results. The goods are therefore already granted while the animation runs, and what follows is
 * presentation. `touchEvent_` joins the steps: it comes on when the window has popped open, goes
 * off once prizes are in hand, and comes back when the result panel reports that it has closed.
 */
#include "inventory/lottery/lottery_award.h"

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/game_ui.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"
#include "inventory/lottery/lottery_one.h"
#include "inventory/lottery/lottery_ten.h"

namespace velmora {
namespace {

// Ties a kind of draw to its widgets in the layout and to the armature of its chest. `kOffers` is
// indexed by kind, so its rows must keep the order of `DrawKind`.
struct Offer {
    DrawKind kind;
    std::string_view button;
    std::string_view price;
    std::string_view chest;
};

/// By kind.
constexpr std::array kOffers{
    Offer{DrawKind::Single, "button_1", "atlasLabel_1", "box1_g"},
    Offer{DrawKind::TenForDiamonds, "button_0", "atlasLabel_0", "box1_g"},
    Offer{DrawKind::TenForGold, "button_2", "atlasLabel_2", "box3_w"},
};
constexpr std::string_view kClose = "Button_0";
constexpr int kDim = 150;
constexpr float kChestScale = 1.4f;
// A chest stands on its origin.
constexpr Vec2 kChestFeet{0, -90};

}  // namespace

LotteryAward::LotteryAward() : LotteryWindow("u23_1.json", {.dim = kDim, .dimSeconds = 0.2f, .modal = true}) {
    setName("Lottery");
    for (const Offer& offer : kOffers) {
        setNumber(offer.price, termsOf(offer.kind).price);
        // Holding `offer` by reference is sound because `kOffers` has static storage and outlasts
        // the window.
        bind(offer.button, [this, &offer] { startDraw(offer.kind); });
    }
    bind(kClose, [this] {
        setTouchEvent(false);
        popClose();
    });
    popOpen([this] { setTouchEvent(true); });
}

bool LotteryAward::admits(const Widget& button) {
    const Widget* only = tutorialButton();
    return touchEvent_ && (!only || only == &button);
}

Widget* LotteryAward::tutorialButton() {
    if (tutorialAt(TutorialStep::DrawLottery)) return &get<Widget>(kOffers[indexOf(DrawKind::Single)].button);
    return tutorialAt(TutorialStep::LeaveLottery) ? &get<Widget>(kClose) : nullptr;
}

void LotteryAward::setTouchEvent(bool on) {
    // The flag and the pointer change together, so the tutorial's hand never rests on a button
    // that would refuse the touch.
    touchEvent_ = on;
    TutorialPointer::keepOn(*this, on ? tutorialButton() : nullptr);
}

void LotteryAward::startDraw(DrawKind kind) {
    // The tutorial's draw is free and ignores `kind`. Any other draw has to be paid for, and an
    // empty list means that it was not, so the window returns with its touches still on.
    const auto prizes = tutorialAt(TutorialStep::DrawLottery) ? std::vector{takeTutorialDraw()} : purchase(kind);
    if (prizes.empty()) return;
    setTouchEvent(false);
    openChest(kOffers[indexOf(kind)].chest, [this, kind, prizes] { showResults(kind, prizes); });
}

void LotteryAward::openChest(std::string_view armature, std::function<void()> then) {
    Node& stage = add(make<ColorLayer>(kBlack, kDim));
    Armature& chest = stage.add(make<Armature>(armature, "box"));
    chest.setScale(kChestScale * global().uiScale);
    chest.setPosition(windowSize().center() + kChestFeet * global().uiScale);
    // The stage carries both the dimming and the chest, so removing it clears the two together
    // before the results appear.
    chest.onComplete([&stage, then = std::move(then)](const std::string&) {
        stage.removeFromParent();
        then();
    });
}

void LotteryAward::showResults(DrawKind kind, const std::vector<Prize>& prizes) {
    const auto onClosed = whileAlive(*this, [this] { setTouchEvent(true); });
    if (kind == DrawKind::Single) {
        gameUI().open(UiTag::SingleResult, make<LotteryOne>(prizes.front(), onClosed));
    } else {
        gameUI().open(UiTag::TenResults, make<LotteryTen>(kind, prizes, onClosed));
    }
}

}  // namespace velmora
