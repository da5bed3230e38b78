#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace velmora {

/// A message to the player that takes no touches.
class FadeTips : public Layer {
public:
    /// Above every window.
    static constexpr int kZ = 9999;
    /// The layout of `panel`.
    static constexpr std::string_view kPanelLayout = "u102_1.json";

    /// A plate in the middle of the screen that waits, rises as it fades, and removes itself. It shows once the rising
    /// tips before it, in any layer, have risen clear of its place.
    static Ref<FadeTips> rising(std::string_view text, float delay = 1, float moveTime = 1);
    /// A panel near the top of the screen that stays until its owner removes it.
    static Ref<FadeTips> panel(std::string_view text, float fadeIn = 0);
};

/// Shows a rising tip on top of everything in `parent`.
void showTip(Node& parent, std::string_view text);

}  // namespace velmora
