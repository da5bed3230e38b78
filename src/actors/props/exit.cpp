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

constexpr auto kMovementByType = std::to_array<std::string_view>({"exit", "ladderu", "ladderd"});
// A hero who only walks past a ladder is not offered it.
constexpr float kLadderDelaySeconds = 0.5f;

}  // namespace

Exit::Exit(ExitType type, int number)
    : type_(type), number_(number), armature_(add(make<Armature>("exit", kMovementByType[indexOf(type)]))) {
    setUpdating(true);
}

void Exit::update(float dt) {
    const Hero* hero = global().hero.get();
    GameControlUILayer* hud = global().hud.get();
    if (!isVisible() || !hero || !hud) return;

    const Rect body = hero->getBlockCollision(hero->position());
    if (!body.intersects(armature_.boneBox(kBlockBone).moved(position()))) {
        contactSeconds_ = 0;
        return hud->passages().hide(type_, number_);
    }
    contactSeconds_ += dt;
    const Vec2 overhead = playLayer().camera().toScreen(position() + Vec2{0, body.height});
    if (type_ == ExitType::Room || contactSeconds_ >= kLadderDelaySeconds) {
        hud->passages().show(type_, number_, overhead);
    }
    hud->passages().move(type_, number_, overhead);
}

}  // namespace velmora
