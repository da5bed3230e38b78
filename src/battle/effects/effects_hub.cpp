/*
 * Turns battlefield events into short-lived nodes. Most effects go through `show`, which puts them
 * on the play layer at a screen point that the camera worked out once, so they do not follow later
 * scrolling. Pickups and the boss's blast are children of the map instead and keep map
 * coordinates. The hub holds no effect except the running combo counter, through a weak pointer,
 * beside its combo total, stacking turn and boss-death flag.
 */
#include "battle/effects/effects_hub.h"

#include "actors/hero/hero.h"
#include "battle/camera.h"
#include "battle/effects/combo_counter.h"
#include "battle/effects/digital_effect.h"
#include "battle/effects/pickup.h"
#include "battle/effects/ui_effect.h"
#include "battle/room/game_map.h"
#include "data/global.h"
#include "data/ui/fade_tips.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace velmora {
namespace {

constexpr float kNumberLift = 25;
constexpr int kStrikeBursts = 4;
constexpr int kSparksPerBurst = 2;
constexpr float kBurstInterval = 0.1f;
constexpr int kStrikeDarkness = 153;
constexpr float kStrikeDarkSeconds = 0.4f;
constexpr float kBossFlashSeconds = 0.3f;

// A whole number from 0 up to, but not including, the truncated extent: 40.7 gives 0 to 39. An
// extent below 1 would truncate to 0 and make the modulo divide by zero.
float scatter(float extent) {
    return extent < 1 ? 0 : static_cast<float>(randomBits() % static_cast<unsigned>(extent));
}

/// A whole number in the middle half of `extent`.
float middleHalf(float extent) {
    return static_cast<float>(getRandom(static_cast<int>(extent / 4), static_cast<int>(extent * 3 / 4)));
}

}  // namespace

template <class T>
T& EffectsHub::show(const Ref<T>& effect, Vec2 screenPoint) {
    effect->setPosition(screenPoint);
    return layer_.add(effect, kEffectZ);
}

void EffectsHub::showNumber(const Ref<Node>& number, const Rect& body, Vec2 feet) {
    show(number, camera_.toScreen({feet.x, feet.y + body.height + kNumberLift}));
}

void EffectsHub::appendDamage(int value, Facing facing, const Rect& body, Vec2 feet) {
    showNumber(DigitalEffect::damage(value, facing), body, feet);
}

void EffectsHub::appendStackedDamage(int value, Facing facing, const Rect& body, Vec2 feet) {
    // The turn keeps counting across targets, so numbers that follow one another take neighbouring
    // slots even when they belong to different bodies.
    showNumber(DigitalEffect::damage(value, facing, stackedNumbers_++), body, feet);
}

void EffectsHub::appendMiss(Facing facing, const Rect& body, Vec2 feet) {
    showNumber(DigitalEffect::miss(facing), body, feet);
}

void EffectsHub::updateTotalCombo() {
    ++totalCombo_;
    // The first hit of a combo finds no counter and creates one that already shows the total;
    // later hits update it in place.
    if (combo_) return combo_->setCount(totalCombo_);
    combo_ = &layer_.add(make<ComboCounter>(totalCombo_), kComboZ);
}

void EffectsHub::appendComboDigitalEffectEnd() {
    totalCombo_ = 0;
    // The pointer is cleared before the fade, so a hit during those 0.2 seconds starts a fresh
    // counter at 1 and leaves the fading one alone.
    if (const auto combo = std::exchange(combo_, nullptr)) combo->fadeAway();
}

void EffectsHub::appendHitEffect(bool critical, const Rect& struck) {
    // Picked once, so that the ring and the spark share the same point.
    const Vec2 point = camera_.toScreen(struck.origin() + Vec2{scatter(struck.width), scatter(struck.height)});
    show(make<Effect>(EffectKind::Ring), point);
    if (global().playedHero == HeroId::Warrior) {
        turnAtRandom(show(make<Effect>(critical ? EffectKind::CriticalSwordSpark : EffectKind::SwordSpark), point));
    } else {
        show(make<Effect>(critical ? EffectKind::CriticalMagicSpark : EffectKind::MagicSpark), point);
    }
}

void EffectsHub::appendJumpEffect(Vec2 at) {
    show(make<Effect>(EffectKind::Ring), camera_.toScreen(at));
}

void EffectsHub::appendSpawnEffect(Vec2 at) {
    show(make<Effect>(EffectKind::SpawnPuff), camera_.toScreen(at));
}

void EffectsHub::appendSkillCutIn(Vec2 at) {
    show(make<UIEffect>(UIEffectKind::SkillCutIn), camera_.toScreen(at));
}

void EffectsHub::appendSpeedLines(EffectKind lines, LineSlant slant, Facing facing) {
    show(make<Effect>(lines), windowSize().center()).setSlant(slant, facing);
}

void EffectsHub::dropPickup(const Ref<Pickup>& pickup, Vec2 at) {
    pickup->setPosition(at);
    map_.add(pickup, MapZ::kPickup);
}

void EffectsHub::startScreenStrike(Hero& striker) {
    flash(kBlack, kStrikeDarkness, kStrikeDarkSeconds, kEffectZ);
    // The sequence belongs to the layer and can outlast the striker, hence the `whileAlive` guard
    // around each callback that uses the reference.
    const Action burst = act::call(whileAlive(striker, [this, &striker] { strikeBurst(striker); }));
    // One burst at once and three more after 0.1 seconds each, at 0, 0.1, 0.2 and 0.3. The hit
    // comes last in the sequence, right after the fourth burst.
    layer_.run(act::sequence({burst, act::repeat(act::sequence({act::delay(kBurstInterval), burst}), kStrikeBursts - 1),
                              act::call(whileAlive(striker, [&striker] { striker.hitAllEnemyLogic(); }))}));
}

void EffectsHub::strikeBurst(const Hero& striker) {
    const Size window = windowSize();
    show(make<Effect>(EffectKind::CentralLines), window.center());
    // The speed lines appear for any striker, but the sparks need the striker to be the hero being
    // played.
    for (int spark = 0; spark < kSparksPerBurst && striker.heroId() == global().playedHero; ++spark) {
        // In a window 960 wide, x lies between 240 and 720, away from the edges.
        const Vec2 point{middleHalf(window.width), middleHalf(window.height)};
        turnAtRandom(show(make<Effect>(EffectKind::CriticalSwordSpark), point));
    }
}

void EffectsHub::appendBossDieEffect(Vec2 at, std::function<void()> onFinished) {
    // Later calls return here, and their `onFinished` is dropped without being called.
    if (std::exchange(bossDieShown_, true)) return;
    logDebug("Boss死亡触发暂停");
    map_.add(make<BossDieEffect>(std::move(onFinished)), MapZ::kBossDeath).setPosition(at);
    flash(kWhite, kOpaque, kBossFlashSeconds, kFlashZ);
}

void EffectsHub::flash(Color color, int opacity, float seconds, int z) {
    layer_.add(make<ColorLayer>(color, opacity), z).run(act::sequence({act::fadeOut(seconds), act::removeSelf()}));
}

void EffectsHub::showBanner(BannerKind kind, std::function<void()> onFinished) {
    layer_.add(make<Banner>(kind, std::move(onFinished)), kEffectZ);
}

void EffectsHub::addTips(std::string_view text) {
    showTip(layer_, text);
}

}  // namespace velmora
