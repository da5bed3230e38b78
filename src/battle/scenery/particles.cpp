/*
 * Builds the short-lived nodes that weather and area effects are made of. RainSprite and Firefly
 * draw a random start and path in their constructors and end through an action sequence, while
 * Drifter moves and checks its end in update. Each takes itself out of the tree, so a caller only
 * adds it and positions a Drifter.
 */
#include "battle/scenery/particles.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kRainOpacity = 100;
constexpr Rect kRainSource{0, 480, 900, 100};
constexpr float kRainDrift = -100;
constexpr float kRainEndY = -100;

constexpr std::array kFireflyMovements{"4", "3", "2", "1"};
constexpr float kFireflyFadeInSeconds = 0.5f;

/// A whole number from 0 to `most`.
float upTo(float most) {
    // The clamp keeps the range valid for an empty area: a width of 0 asks for -1 and gets 0.
    return static_cast<float>(getRandom(0, std::max(0, static_cast<int>(most))));
}

Vec2 pointWithin(Size area) {
    return {upTo(area.width - 1), upTo(area.height - 1)};
}

}  // namespace

RainSprite::RainSprite() : Sprite(kPicture) {
    const float seconds = static_cast<float>(getRandom(2, 5)) / 10;
    setPosition(kRainSource.origin() + Vec2{upTo(kRainSource.width), upTo(kRainSource.height)});
    // Ends at the same height whatever the start: from y 500 the fall is (-100, -600), down to
    // -100.
    const Vec2 fall{kRainDrift, kRainEndY - y()};
    setRotation(-std::atan2(fall.y, fall.x) * 180 / std::numbers::pi_v<float>);
    setOpacity(kRainOpacity);
    run(act::sequence({act::moveBy(seconds, fall), act::removeSelf()}));
}

Drifter::Drifter(const Ref<Node>& picture, float speed, float endX) : speed_(speed), endX_(endX) {
    add(picture);
    setUpdating(true);
}

void Drifter::update(float dt) {
    moveBy({speed_ * dt, 0});
    // The sign of the speed decides which side of endX counts as past it.
    if (speed_ < 0 ? x() < endX_ : x() > endX_) removeFromParent();
}

// `level` is the highest index drawn, so it must stay within 0 to 3: 0 always gives movement "4",
// 3 any of the four.
Firefly::Firefly(Size area, int level)
    : ArmatureEffect(kArmature, kFireflyMovements[static_cast<std::size_t>(getRandom(0, level))]) {
    Armature& light = armature();
    light.setPosition(pointWithin(area));
    light.setOpacity(0);
    const Vec2 target = pointWithin(area);
    const auto seconds = static_cast<float>(getRandom(10, 20));
    light.run(act::sequence({act::fadeIn(kFireflyFadeInSeconds),
                             act::together({act::moveTo(seconds, target), act::fadeOut(seconds)}),
                             act::call([this] { removeFromParent(); })}));
}

void Firefly::setFireflyScale(float scale) {
    armature().setScale(scale);
}

}  // namespace velmora
