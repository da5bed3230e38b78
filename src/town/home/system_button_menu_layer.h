#pragma once

#include <optional>

#include "data/progress/tutorial.h"
#include "data/ui/window.h"

namespace velmora {

/// The town's bottom menu, which leads to the world map, the game modes and the town's windows.
class SystemButtonMenuLayer : public Window {
public:
    SystemButtonMenuLayer();

    /// Null outside the town.
    static SystemButtonMenuLayer* shareSystemButtonMenuLayer();

    /// Points the tutorial's hand at the button that its step asks for.
    void teachingAct();
    /// Welcomes the mage, and then points to the adventure.
    void addNewRole();

protected:
    bool admits(const Widget& button) override;

private:
    void bindButtons();
    void bringButtonsIn();
    void keepUp();
    void giveCue();
    void toggleSound();
    void showSound();
    void leaveForWorldMap();

    bool enabled_ = true;
    /// The step that the menu last looked for a cue at.
    /// The step whose cue is shown; none while the town is out of view.
    std::optional<TutorialStep> cuedStep_ = TutorialStep::None;
};

}  // namespace velmora
