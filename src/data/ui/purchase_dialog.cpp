/*
 * Shows an offer in a modal window and settles it when a button is released. Buying pays, delivers
 * and closes, refusing only closes, and both end in onClose, which tells the offer's owner. The
 * banner flag is shared by the buttons and by onExit.
 */
#include "data/ui/purchase_dialog.h"

#include <utility>

#include "data/game_data.h"
#include "data/save/save_batch.h"
#include "data/services.h"

namespace velmora {

void PurchaseDialog::open(Node& parent, Offer offer, int z) {
    if (!parent.child(kTag)) parent.add(make<PurchaseDialog>(std::move(offer)), z, kTag);
}

PurchaseDialog::PurchaseDialog(Offer offer) : Window("u104_1.json", {.modal = true}), offer_(std::move(offer)) {
    setName("Purchase");
    setImage("Image_9", offer_.icon);
    setText("Label_25", offer_.title);
    setText("Label_27", offer_.question);
    // The banner goes with any release, also one that buys nothing.
    bind("Button_3",
         [this] {
             closeBanner();
             buy();
         },
         {.click = offer_.click});
    bind("Button_16",
         [this] {
             closeBanner();
             close();
         },
         {.click = offer_.click});
    if (offer_.withBanner) hostBridge().showBanner();
    bannerUp_ = offer_.withBanner;
}

void PurchaseDialog::closeBanner() {
    // The flag is cleared before the host is called, so a button release followed by onExit closes
    // the banner once.
    if (std::exchange(bannerUp_, false)) hostBridge().closeBanner();
}

void PurchaseDialog::buy() {
    // Declared first, so it outlives payment, delivery and the onClosed callback.
    const SaveBatch batch;
    // With paidLater, a balance of 50 passes a price of 50 and is still 50 when deliver runs.
    if (offer_.paidLater ? gameData().balance(offer_.currency) >= offer_.price
                         : gameData().spend(offer_.currency, offer_.price)) {
        offer_.deliver();
        close();
    } else if (offer_.onShortage) {
        offer_.onShortage();
    }
}

void PurchaseDialog::onClose() {
    if (offer_.onClosed) offer_.onClosed();
}

// Also when the window beneath takes the dialog with it.
void PurchaseDialog::onExit() {
    Window::onExit();
    closeBanner();
}

}  // namespace velmora
