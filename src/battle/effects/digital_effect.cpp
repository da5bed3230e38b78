/*
 * Draws floating hit numbers and the digits of the combo count, moved by timed actions instead of
 * an update. `damage` and `miss` differ in the figure they build; the constructor then gives
 * either one the same pop, leap and fade. A `DigitalEffect` removes itself at the end, while
 * `ComboDigits` stays and is refreshed with every new count.
 */
#include "battle/effects/digital_effect.h"

#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr Size kHitCell{39, 46};
constexpr float kStackStep = 16;
constexpr float kPopSeconds = 0.1f;
constexpr float kLeapSeconds = 0.5f;
constexpr Vec2 kLeap{50, 10};
constexpr float kLeapPull = 150;
constexpr float kLifeSeconds = 0.9f;

constexpr Size kLargeComboCell{88, 104};
constexpr Size kSmallComboCell{41, 49};
constexpr float kComboScale = 0.65f;
constexpr float kComboFlashSeconds = 0.1f;
constexpr float kComboFadeSeconds = 0.2f;

Ref<DigitText> comboLabel(std::string_view strip, Size cell) {
    auto label = make<DigitText>("", strip, cell);
    label->setScale(kComboScale);
    label->setAnchor({1, 0.5f});
    return label;
}

}  // namespace

Ref<DigitalEffect> DigitalEffect::damage(int value, Facing facing, int turn) {
    auto label = make<DigitText>(std::to_string(value), "hitdigital.png", kHitCell);
    // Turn 7 lands in slot 1, 16 higher than slot 0; the top slot, 5, is 80 higher. The leap is
    // relative, so it keeps this offset.
    label->setY(kStackStep * static_cast<float>(turn % kStackSlots));
    return make<DigitalEffect>(label, facing);
}

Ref<DigitalEffect> DigitalEffect::miss(Facing facing) {
    return make<DigitalEffect>(make<Sprite>("miss.png"), facing);
}

DigitalEffect::DigitalEffect(const Ref<Node>& figure, Facing facing) {
    // The minus sends the figure against `facing`.
    const float dx = -signOf(facing) * kLeap.x;
    add(figure);
    figure->run(act::sequence({act::scaleTo(kPopSeconds, 1.5f), act::scaleTo(kPopSeconds, 0.75f),
                               act::scaleTo(kPopSeconds, 1.0f),
                               act::bezierBy(kLeapSeconds, {0, kLeapPull}, {dx, kLeapPull}, {dx, kLeap.y})}));
    // Runs beside the movement, which takes 0.3 + 0.5 = 0.8 seconds, so the leap ends before the
    // node goes at 0.9.
    figure->run(act::sequence({act::fadeOut(kLifeSeconds), act::call([this] { removeFromParent(); })}));
}

ComboDigits::ComboDigits(int count)
    : small_(add(comboLabel("combodigital02.png", kSmallComboCell))),
      large_(add(comboLabel("combodigital01.png", kLargeComboCell))) {
    updateComboDigital(count);
}

void ComboDigits::updateComboDigital(int count) {
    const auto showLarge = [this](bool large) {
        large_.setVisible(large);
        small_.setVisible(!large);
    };
    small_.setNumber(count);
    large_.setNumber(count);
    showLarge(true);
    // Cancels the previous count's pending switch to small, which would otherwise cut the new
    // flash short.
    stopActions();
    run(act::sequence({act::delay(kComboFlashSeconds), act::call([showLarge] { showLarge(false); })}));
}

void ComboDigits::comboDigitalFadeout() {
    for (DigitText* label : {&small_, &large_}) label->run(act::fadeOut(kComboFadeSeconds));
}

}  // namespace velmora
