#pragma once

#include <functional>
#include <optional>

#include "engine/ui/widget.h"

namespace velmora {

enum class ClickSound { Always, IfSoundOn, Never };

/// How a button behaves beyond the usual, for example `{.afterAnimation = true}`.
struct ButtonOptions {
    /// While it says no, the button neither moves, sounds nor acts.
    std::function<bool()> when;
    /// Acts when the release animation has ended, and ignores further presses until then.
    bool afterAnimation = false;
    bool animated = true;
    ClickSound click = ClickSound::Always;
    /// The scale at rest, when it is not the one that the button has as it is bound.
    std::optional<float> baseScale;
};

/// Makes `button` touchable, and has it shrink when pressed, spring back, click and call `action` when released.
void bindButton(Widget& button, std::function<void()> action, ButtonOptions options = {});

void playClick(ClickSound click = ClickSound::Always);

}  // namespace velmora
