/*
 * Shows the area's name between two arrows and a tab per difficulty, and passes taps on to the map
 * scene, which decides whether a change is allowed. The bar remembers only the difficulty it last
 * marked. Each update compares this with global() and redraws the tabs when they differ, so a
 * change made elsewhere shows here too.
 */
#include "town/world/game_shop.h"

#include <fmt/format.h>

#include "data/global.h"
#include "data/names.h"
#include "town/common/screen_parts.h"
#include "town/common/tutorial_gates.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

// An index of 0 gives Button_5, and 2 gives Button_7.
std::string tabName(Difficulty difficulty) {
    return fmt::format("Button_{}", 5 + indexOf(difficulty));
}

}  // namespace

GameShop::GameShop(WorldMapScene& map)
    : Window("u05_1.json", {.placement = Placement::BottomLeft}), map_(map), controls_(get("Button_1")) {
    setName("AreaBar");
    centreAcross(layout());
    get<Widget>("textField_0").setTouchable(false);
    bind("Button_3", [this] { map_.switchArea(-1); });
    bind("Button_4", [this] { map_.switchArea(1); });
    for (Difficulty each : kDifficulties) bind(tabName(each), [this, each] { map_.switchDifficulty(each); });
    updateButton();
    setUpdating(true);
}

void GameShop::updateButton() {
    // Areas count from 1, the names from 0.
    setText("textField_0", kAreaNames[global().stage.area - 1]);
    const float y = controls_.home().y;
    controls_.enter({{0, -2 * y}, {0, 20}, {0, -y}});
}

void GameShop::buttonOut() {
    controls_.leave({0, -2 * controls_.home().y});
}

// Taps are refused while the map is busy and while the tutorial waits for a particular flag.
bool GameShop::admits(const Widget&) {
    return map_.getTouchEvent() && !tutorialFlag();
}

void GameShop::update(float) {
    // marked_ starts empty, which equals no difficulty, so the first update always marks the tabs.
    if (marked_ != global().stage.difficulty) setDiff(global().stage.difficulty);
}

void GameShop::setDiff(Difficulty difficulty) {
    marked_ = difficulty;
    for (Difficulty each : kDifficulties) {
        show(tabName(each), each != difficulty);
        show(fmt::format("Image_{}", indexOf(each)), each == difficulty);
    }
}

std::string_view lockedDifficultyTip(Difficulty difficulty) {
    return difficulty == Difficulty::Hell ? "通关困难难度所有副本后开启" : "通关简单难度所有副本后开启";
}

}  // namespace velmora
