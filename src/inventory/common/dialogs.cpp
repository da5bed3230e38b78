/*
 * Opens dialogs in the UI root, offers the gold exchange and switches buttons on and off.
 */
#include "inventory/common/dialogs.h"

#include "inventory/menu/money_window.h"

namespace velmora {

void openDialog(Node& owner, UiTag tag, const Ref<Window>& dialog) {
    if (gameUI().isOpen(tag)) return;
    // The dialog is not a child of its owner, so it has to watch for the owner's end itself.
    gameUI().open(tag, dialog).every("follow the owner", 0, [owner = Weak<Node>(&owner), &dialog = *dialog](float) {
        if (!owner || !owner->isRunning()) dialog.removeFromParent();
    });
}

bool offerExchangeIfShort(const Price& price) {
    // False does not mean affordable: a shortage of diamonds gives it too.
    if (price.currency != Currency::Gold || canAfford(price)) return false;
    RechargeGoldWindos();
    return true;
}

void setEnabled(Widget& button, bool enabled) {
    button.setTouchable(enabled);
    button.setColor(enabled ? kWhite : kGreyedOut);
}

}  // namespace velmora
