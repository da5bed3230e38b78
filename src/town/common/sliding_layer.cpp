#include "town/common/sliding_layer.h"

#include "battle/effects/ui_effect.h"
#include "data/game_time.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

constexpr int kDragMarkMillis = 200;

}  // namespace

SlidingLayer::SlidingLayer() {
    const auto markTouch = [this](Touch& touch) { mark(touch.position); };
    listen({.began =
                [markTouch](Touch& touch) {
                    markTouch(touch);
                    return true;
                },
            .moved =
                [this](Touch& touch) {
                    if (millisSince(lastMarkTime_) >= kDragMarkMillis) mark(touch.position);
                },
            .ended = markTouch,
            .cancelled = markTouch});
}

void SlidingLayer::mark(Vec2 position) {
    Node& sparkle = add(make<SlidingEffect>(TouchMark::Trail));
    sparkle.setPosition(position);
    sparkle.setRotation(static_cast<float>(getRandom(0, 360)));
    lastMarkTime_ = getCurrentTime();
}

}  // namespace velmora
