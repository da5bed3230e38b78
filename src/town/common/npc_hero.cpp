/*
 * Shows a hero whose mode decides whether it moves and what it wears. Strollers alternate between
 * walking and standing through a timer that setMoving() renews each time, while update() does the
 * steps and keeps the outfit current.
 */
#include "town/common/npc_hero.h"

#include <algorithm>

#include "data/names.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

constexpr float kStrollSpeed = 120;

}  // namespace

NpcHero::NpcHero(HeroId hero, Mode mode, float range)
    : hero_(hero),
      mode_(mode),
      range_(range),
      armature_(add(make<Armature>(hero == HeroId::Warrior ? "h00_0" : "h01_0"))) {
    setCascading(true);
    dress(mode == Mode::StrollingInDisguise
              ? Outfit{getRandom(0, kWeaponImageCount - 1), getRandom(0, kHatImageCount - 1)}
              : Outfit::wornBy(hero_));
    setMoving(mode == Mode::RunningInPlace);
    setUpdating(true);
}

void NpcHero::update(float dt) {
    if (mode_ != Mode::StrollingInDisguise && Outfit::wornBy(hero_) != outfit_) dress(Outfit::wornBy(hero_));
    if (mode_ != Mode::RunningInPlace && moving_) walk(dt);
}

void NpcHero::dress(Outfit outfit) {
    outfit_ = outfit;
    dressHero(armature_, hero_, outfit);
}

void NpcHero::setMoving(bool moving) {
    moving_ = moving;
    armature_.play(kHeroAnimationNames[moving ? 1 : 0]);
    // These two modes set no timer, so they keep the state the constructor gave them.
    if (mode_ == Mode::RunningInPlace || mode_ == Mode::Standing) return;

    if (moving) face(getRandom(0, 1) == 0 ? Facing::Left : Facing::Right);
    // Between 0.5 and 1.5 seconds: a draw of 12 gives 1.2.
    after("whim", static_cast<float>(getRandom(5, 15)) / 10, [this] { setMoving(!moving_); });
}

void NpcHero::face(Facing facing) {
    facing_ = facing;
    armature_.setScale({signOf(facing), 1});
}

void NpcHero::walk(float dt) {
    const float left = armature_.boneBox("block").width / 2;
    // In a range narrower than the figure, right would fall below left, which std::clamp does not
    // allow.
    const float right = std::max(left, range_ - left);
    setX(std::clamp(x() + signOf(facing_) * kStrollSpeed * dt, left, right));
    if (x() <= left) face(Facing::Right);
    if (x() >= right) face(Facing::Left);
}

}  // namespace velmora
