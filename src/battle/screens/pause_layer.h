#pragma once

#include "data/ui/window.h"

namespace velmora {

/// The pause window: back to town, sound, control mode and resume.
class PauseLayer : public Window {
public:
    PauseLayer();

private:
    /// `settled` runs when the button has sprung back, and `atOnce` as it is released.
    void bindChoice(std::string_view name, std::function<void()> settled, std::function<void()> atOnce = {});
    void showSwitches();
};

}  // namespace velmora
