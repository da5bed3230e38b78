#include "app/game_flow.h"

#include "engine/scene/director.h"
#include "town/entry/loading.h"
#include "town/home/home_city_scene.h"
#include "town/home/system_button_menu_layer.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kTownStory = 4;
constexpr int kWorldMapStory = 5;
constexpr int kMageStory = 7;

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

void GameFlow::storyClosed(int plot) {
    SystemButtonMenuLayer* menu = SystemButtonMenuLayer::shareSystemButtonMenuLayer();
    WorldMapScene* map = WorldMapScene::shareWorldMapScene();
    if (plot == kTownStory && menu) menu->teachingAct();
    if (plot == kMageStory && menu) menu->addNewRole();
    if (plot == kWorldMapStory && map) map->resumeAfterStory();
}

}  // namespace velmora
