#pragma once

#include <array>

#include "data/ui/game_ui.h"

namespace velmora {

/// The hero menu's windows, of which one is open at a time.
inline constexpr std::array kHeroWindows{UiTag::HeroPanel, UiTag::Bag, UiTag::Fragments, UiTag::Missions};

/// Opens a window of the town's menus in the UI root, unless it is open.
void openWindow(UiTag tag);
void closeWindow(UiTag tag);
bool isHeroWindowOpen();

/// Tells a story over the UI root; `SceneFlow::storyClosed` follows.
void tellStory(int plot);

}  // namespace velmora
