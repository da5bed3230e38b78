/*
 * Fills the two layers of a transformation: strips of light that scroll endlessly to the left, and
 * a glow in the centre.
 */
#include "actors/hero/bunshin_layers.h"

#include "battle/effects/effect.h"
#include "engine/scene/sprite.h"

namespace velmora {
namespace {

constexpr float kStripWidth = 800;
constexpr float kScrollPerStep = 25;

}  // namespace

HeroBunshinBackgroundLayer::HeroBunshinBackgroundLayer() {
    for (const bool glows : {false, true}) {
        for (const float x : {0.0f, kStripWidth}) {
            Sprite& strip = add(make<Sprite>("guang.png"));
            strip.setAnchor(kAnchorBottomLeft);
            strip.setX(x);
            strip.setAdditive(glows);
        }
    }
    setUpdating(true);
}

void HeroBunshinBackgroundLayer::update(float) {
    for (const auto& strip : children()) {
        // The strip that starts at 0 reaches -800 on step 32 and jumps to 800 just as its partner
        // arrives at 0. The width must stay a multiple of the step, or a gap would open at the
        // jump.
        const float x = strip->x() - kScrollPerStep;
        strip->setX(x <= -kStripWidth ? kStripWidth : x);
    }
}

HeroBunshinForegroundLayer::HeroBunshinForegroundLayer() {
    Effect& glow = add(make<Effect>(EffectKind::TransformGlow));
    glow.setPosition(size().center());
    glow.setCascading(true);
}

}  // namespace velmora
