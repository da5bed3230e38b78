#pragma once

#include "data/ui/game_ui.h"
#include "data/ui/window.h"
#include "inventory/rules/prices.h"

namespace velmora {

inline constexpr WindowOptions kMainWindow{.dim = 200, .dimSeconds = 0.2f, .modal = true};
inline constexpr WindowOptions kDialog{.dim = 150, .modal = true};
inline constexpr Color kGreyedOut{140, 135, 150};

/// Opens `dialog` in the UI root, above the bars, unless that place is taken. It goes when `owner` does.
void openDialog(Node& owner, UiTag tag, const Ref<Window>& dialog);

/// Opens the gold exchange if `price` is in gold and more than the player has. Says whether it did.
bool offerExchangeIfShort(const Price& price);

/// Greys a button out and makes it untouchable, or restores it.
void setEnabled(Widget& button, bool enabled);

}  // namespace velmora
