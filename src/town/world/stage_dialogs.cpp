/*
 * Holds the two small windows that the stage panel opens: the list of difficulties and the warning
 * to a weak hero. Neither carries out a choice itself; each hands it to a callback given to its
 * constructor. The list then redraws its marks from global(), while the warning closes before it
 * calls back.
 */
#include "town/world/stage_dialogs.h"

#include <fmt/format.h>

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "town/common/screen_parts.h"

namespace velmora {
namespace {

// Each difficulty has a plain and a marked button: index 0 uses Button_1 and Button_2, index 2
// uses Button_5 and Button_6.
std::string buttonName(Difficulty difficulty, bool marked) {
    return fmt::format("Button_{}", 2 * indexOf(difficulty) + (marked ? 2 : 1));
}

}  // namespace

DifficultyMenu::DifficultyMenu(const std::function<void(Difficulty)>& choose)
    : Window("u06_1.json", {.placement = Placement::BottomLeft}) {
    setName("DifficultyMenu");
    centreAcross(layout());
    bind("Button_0", [this] { close(); }, {.afterAnimation = true});
    for (Difficulty each : kDifficulties) {
        bind(buttonName(each, true), {});
        bind(buttonName(each, false), [this, choose, each] {
            // The choice may be refused, so the marks are read afresh from global() and not taken
            // from the button tapped.
            choose(each);
            setLevels();
        });
    }
    setLevels();
}

void DifficultyMenu::setLevels() {
    for (Difficulty each : kDifficulties) {
        for (bool marked : {false, true}) show(buttonName(each, marked), marked == (each == global().stage.difficulty));
    }
}

WeaknessAlert::WeaknessAlert(std::function<void()> strengthen, std::function<void()> goOn)
    : Window("u34_1.json", {.dim = 170, .modal = true}) {
    setName("WeaknessAlert");
    const auto closeAnd = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            close();
            action();
        };
    };
    bind("upgrade", closeAnd(std::move(strengthen)), {.afterAnimation = true});
    bind("continue", closeAnd(std::move(goOn)), {.afterAnimation = true});
    bind("exit", [this] { close(); }, {.afterAnimation = true});
}

// At LowPowerAlert even exit is barred, and only the upgrade button reacts.
bool WeaknessAlert::admits(const Widget& button) {
    return !tutorialAt(TutorialStep::LowPowerAlert) || button.name() == "upgrade";
}

}  // namespace velmora
