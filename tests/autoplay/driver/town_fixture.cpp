/*
 * Launches the real application on a test host and puts it straight into a town scene. The
 * constructor launches, the entering methods set the tutorial step before they build the scene,
 * and the rest change the shared global state and save or read the scene that the director shows
 * at that moment.
 */
#include "autoplay/driver/town_fixture.h"

#include "app/game_application.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/ui/text.h"
#include "town/home/home_city_scene.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

// Walks the tree depth first, a node before its children, and returns the first match, or null
// when nothing matches.
template <class Kind, class Condition>
Kind* findShown(Node& node, const Condition& condition) {
    if (auto* found = dynamic_cast<Kind*>(&node); found && found->isShown() && condition(*found)) return found;
    for (const Ref<Node>& child : node.children()) {
        if (Kind* found = findShown<Kind>(*child, condition)) return found;
    }
    return nullptr;
}

}  // namespace

TownTest::TownTest() {
    EXPECT_TRUE(host.launch(std::make_unique<GameApplication>()));
}

void TownTest::enterTown(TutorialStep step, TownMode mode) {
    setTutorialStep(step);
    host.show(make<HomeCityScene>(mode));
    host.wait(2);
}

void TownTest::enterWorldMap(TutorialStep step) {
    setTutorialStep(step);
    host.show(make<WorldMapScene>());
    host.wait(3);
}

void TownTest::clearUpTo(const StageId& last) {
    // With n stages in an area, a `last` of 2-3 gives n + 3 turns, and the final index n + 2
    // becomes area 2, stage 3.
    for (int index = 0; index < (last.area - 1) * kStagesPerArea + last.stage; ++index) {
        global().stage = {index / kStagesPerArea + 1, index % kStagesPerArea + 1, last.difficulty};
        world_progress::recordVictory(kMaxStageStars);
    }
    // recordVictory is given only the stars, so the loop passes each stage through global(), which
    // must not keep the last one.
    global().stage = {};
}

void TownTest::setBalances(int gold, int diamonds) {
    saveData().gold = gold;
    saveData().diamonds = diamonds;
}

void TownTest::makeHeroesStrong() {
    for (HeroId hero : kHeroIds) global().property(hero).updateExp(kMaxAmount);
    global().updateHeroProperties();
}

void TownTest::press(std::string_view path, float seconds) {
    host.tap(path);
    host.wait(seconds);
}

std::string TownTest::textOf(std::string_view path) const {
    const auto* label = dynamic_cast<Label*>(host.findShown(path));
    return label ? label->text() : "";
}

bool TownTest::showsText(std::string_view text) {
    return findShown<Label>(*director().scene(), [text](const Label& label) { return label.text() == text; });
}

std::string TownTest::pointedAt() {
    const auto* pointer =
        findShown<TutorialPointer>(*director().scene(), [](const auto& each) { return each.target() != nullptr; });
    return pointer ? pointer->target()->name() : "";
}

}  // namespace velmora
