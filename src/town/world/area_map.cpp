/*
 * Draws one area's picture and plants a flag, its stars and an invisible button on each open
 * stage. Changing the picture leaves it bare and transparent; the caller fades it in and then
 * starts the planting. A timer plants one stage per tick, reading the area and difficulty from
 * global() each time.
 */
#include "town/world/area_map.h"

#include <fmt/format.h>

#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/progress/world_progress.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

constexpr int kFirstFlagTag = 20;
constexpr float kPlantingSeconds = 0.05f;
constexpr auto kFlagMovements =
    std::to_array<std::string_view>({"flag-normal", "flag-boss", "flag-special1", "flag-special2"});

}  // namespace

void AreaMap::changeMapLevel(int area) {
    removeMapLevel();
    stopActions();
    setImage(fmt::format("worldmap_{}.jpg", area));
    setOpacity(0);
}

void AreaMap::initMapLevel() {
    removeMapLevel();
    // The pointer lets the count outlast a tick: the first tick plants stage 1, the next stage 2.
    every("plant", kPlantingSeconds, [this, stage = std::make_shared<int>(0)](float) {
        plantFlag(++*stage);
        if (*stage == kStagesPerArea) stopTimer("plant");
    });
}

void AreaMap::removeMapLevel() {
    // The timer goes first, or a planting still under way would put flags on the emptied picture.
    stopTimer("plant");
    removeAllChildren();
}

Node* AreaMap::flag(int stage) const {
    return child(kFirstFlagTag + stage - 1);
}

void AreaMap::plantFlag(int stage) {
    const StageId id{global().stage.area, stage, global().stage.difficulty};
    // Every difficulty has its flags where the normal one has them.
    const WorldMapBase* record = catalogue<WorldMapBase>().find(StageId{id.area, stage});
    if (!record || !world_progress::isOpen(id)) return;

    const Vec2 place{static_cast<float>(record->x), static_cast<float>(record->y)};
    const auto kind = static_cast<std::size_t>(record->type);
    // A type outside kFlagMovements gets no flag, but still its stars and button.
    if (kind < kFlagMovements.size()) add(make<Armature>("flag", kFlagMovements[kind])).setPosition(place);
    add(make<Armature>("flag", fmt::format("star{}", world_progress::stars(id)))).setPosition(place);

    // The transparent button takes the taps and carries the tag that flag() looks up: stage 1 has
    // 20, stage 3 has 22.
    Button& button = add(make<Button>("u0120.png"), 0, kFirstFlagTag + stage - 1);
    button.setName(fmt::format("flag_{}", stage));
    button.setPosition(place);
    button.setOpacity(0);
    button.onTap([this, stage] { onFlagTapped_(stage); });
}

}  // namespace velmora
