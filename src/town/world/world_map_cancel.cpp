/*
 * Adds the back bar and hands its taps to the map scene, which decides what going back means. Taps
 * count only between updateButton() and buttonOut(), and not while the tutorial leads the player
 * through picking and starting one of three stages.
 */
#include "town/world/world_map_cancel.h"

#include "data/ui/button.h"
#include "town/common/screen_parts.h"
#include "town/common/tutorial_gates.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

bool tutorialKeepsToMap() {
    using enum TutorialStep;
    return tutorialLeads(PickFirstStage, StartFirstStage) || tutorialLeads(PickSecondStage, StartSecondStage) ||
           tutorialLeads(PickThirdStage, StartThirdStage);
}

}  // namespace

WorldMapCancel::WorldMapCancel(WorldMapScene& map) : button_(addBackBar(*this)) {
    // away_ starts out true, so the button stays dead until the first updateButton().
    bindButton(get<Widget>("Button_0"), [&map] { map.goBack(); },
               {.when = [this] { return !away_ && !tutorialKeepsToMap(); }});
}

void WorldMapCancel::updateButton() {
    away_ = false;
    const float x = button_.home().x;
    button_.enter({{-2 * x, 0}, {15, 0}, {-x, 0}}, 0.1f);
}

void WorldMapCancel::buttonOut() {
    away_ = true;
    button_.leave({-2 * button_.home().x, 0});
}

}  // namespace velmora
