/*
 * Carries out the scene changes that battles and stories ask for through the SceneFlow interface,
 * so that they need not know the town's scenes.
 */
#include "app/game_flow.h"

#include "data/progress/plot.h"
#include "engine/scene/director.h"
#include "online/protocol.h"
#include "town/entry/loading.h"
#include "town/home/home_city_scene.h"
#include "town/home/system_button_menu_layer.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GameFlow::goToTown(TownMode mode) {
    HomeCityScene::enter(mode, kFadeSeconds);
}

void GameFlow::goToWorldMap() {
    director().replaceScene(make<WorldMapScene>(), kFadeSeconds);
}

void GameFlow::goToNextRoom() {
    director().replaceScene(make<TestScene>());
}

void GameFlow::uploadSurvivalScore() {
    callServer(Call::UploadScore);
}

void GameFlow::storyClosed(int plot) {
    // Either pointer can be null, so each is tested beside its plot. A plot other than these
    // three, or one whose menu or map is absent, closes without further action.
    SystemButtonMenuLayer* menu = SystemButtonMenuLayer::shareSystemButtonMenuLayer();
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    if (plot == kTownPlot && menu) menu->teachingAct();
    if (plot == kMageJoinsPlot && menu) menu->addNewRole();
    if (plot == kWorldMapPlot && map) map->resumeAfterStory();
}

}  // namespace velmora
