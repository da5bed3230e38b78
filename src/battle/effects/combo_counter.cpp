/*
 * Builds the combo badge from sprites and a `ComboDigits`, which draws the number, and lets it
 * fade out and remove itself.
 */
#include "battle/effects/combo_counter.h"

#include "battle/effects/digital_effect.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace velmora {
namespace {

constexpr Vec2 kInset{20, 80};
constexpr float kFadeSeconds = 0.2f;

}  // namespace

ComboCounter::ComboCounter(int count) : digits_(add(make<ComboDigits>(count), 1)) {
    const Size background = add(make<Sprite>("combobackground.png")).size();
    add(make<Sprite>("comboword.png"), 1).setAnchor({0, 0.5f});
    setPosition(Vec2{windowSize().width - background.width / 2, windowSize().height} - kInset);
    setCascading(true);
}

void ComboCounter::setCount(int count) {
    digits_.updateComboDigital(count);
}

void ComboCounter::fadeAway() {
    digits_.comboDigitalFadeout();
    // Must last at least as long as the digits' own fade, also 0.2 seconds, since the digits leave
    // with the badge.
    run(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

}  // namespace velmora
