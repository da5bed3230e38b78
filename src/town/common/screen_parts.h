#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace velmora {

/// Puts a layout that is scaled by the UI scale midway between the screen's sides, with its bottom at `y`.
void centreAcross(Node& layout, float y = 0);

/// Adds the back button's layout to the top left corner of `parent`, and returns the button.
Widget& addBackBar(Node& parent);

/// A hollow gold frame as wide as the screen, standing on its bottom edge.
Ref<Node> makeScreenFrame(float height);

/// Darkens the UI, which takes no touches meanwhile, calls `whenDark`, and clears again as slowly.
void fadeThroughBlack(float seconds, std::function<void()> whenDark);

/// Starts the music of the town and the world map, unless it is playing or the sound is off.
void playTownMusic();

}  // namespace velmora
