/*
 * Watches each frame whether the played hero touches a passage and shows, moves or hides its
 * button on the HUD. The type and number together tell the HUD which button is meant.
 */
#include "actors/props/exit.h"

#include <array>

#include "actors/common/bone_box.h"
#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/global.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

// Ordered by the values of ExitType, which index it.
constexpr auto kMovementByType = std::to_array<std::string_view>({"exit", "ladderu", "ladderd"});
// A hero who only walks past a ladder is not offered it.
constexpr float kLadderDelaySeconds = 0.5f;

}  // namespace

Exit::Exit(ExitType type, int number)
    : exitType_(type), exitNumber_(number), exitArmature_(add(make<Armature>("exit", kMovementByType[indexOf(type)]))) {
    setUpdating(true);
}

void Exit::update(float dt) {
    const Hero* hero = global().hero.get();
    GameControlUILayer* hud = global().hud.get();
    // Nothing changes in such a frame: the contact time stays and the button is not hidden.
    if (!isVisible() || !hero || !hud) return;

    const Rect body = hero->getBlockCollision(hero->position());
    if (!body.intersects(exitArmature_.boneBox(kBlockBone).moved(position()))) {
        // Stepping off restarts the wait, so short touches do not add up.
        contactSeconds_ = 0;
        return hud->passages().hide(exitType_, exitNumber_);
    }
    contactSeconds_ += dt;
    // The point is raised by the hero's height on the map and only then converted, so the zoom
    // scales that height too.
    const Vec2 overhead = playLayer().camera().toScreen(position() + Vec2{0, body.height});
    // At 0.25 seconds a frame a ladder's button appears in the second frame of contact, the room's
    // in the first.
    if (exitType_ == ExitType::Room || contactSeconds_ >= kLadderDelaySeconds) {
        hud->passages().show(exitType_, exitNumber_, overhead);
    }
    hud->passages().move(exitType_, exitNumber_, overhead);
}

}  // namespace velmora
