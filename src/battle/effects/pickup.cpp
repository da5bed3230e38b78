/*
 * Runs loot from the moment it drops until it is credited. A pickup springs out on the map, then
 * `update` compares its box with the hero's, and a touch, or a coin's timer, leads to `collect`.
 * That raises the shown counters or restores points, and for coins and items sends a `FlyingLoot`
 * to the HUD. The flying copy is a separate node on the play layer, so the pickup itself can be
 * removed at once.
 */
#include "battle/effects/pickup.h"

#include <array>

#include "actors/common/tint.h"
#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr std::string_view kArmature = "uef02";
// Indexed by `PickupKind`, so the order must match that enum.
constexpr std::array kMovements{"coin_standby_1", "box_standby_1", "hpbonus", "mpbonus"};

constexpr float kCoinWaitSeconds = 1;
constexpr float kLeapSeconds = 0.5f;
constexpr float kOrbSeconds = 0.1f;
constexpr float kFlightSeconds = 0.2f;
constexpr int kFlightZ = 2;

float between(int low, int high) {
    return static_cast<float>(getRandom(low, high));
}

/// Collected loot on its way to a counter of the HUD.
class FlyingLoot : public ArmatureEffect {
public:
    FlyingLoot(std::string_view movement, Vec2 from, Vec2 counter) : ArmatureEffect(kArmature, movement) {
        setPosition(from);
        run(act::sequence({act::moveTo(kFlightSeconds, counter), act::removeSelf()}));
    }
};

}  // namespace

Ref<Pickup> Pickup::coin(int gold) {
    auto coin = make<Pickup>(PickupKind::Coin);
    // Set after construction, which is early enough because the constructor's timer collects the
    // coin a second later at the soonest.
    coin->gold_ = gold;
    return coin;
}

Ref<Pickup> Pickup::item(std::string dropName) {
    auto item = make<Pickup>(PickupKind::Item);
    item->dropName_ = std::move(dropName);
    return item;
}

Pickup::Pickup(PickupKind kind) : ArmatureEffect(kArmature, kMovements[indexOf(kind)]), kind_(kind) {
    // A touch can collect the coin before this timer does.
    if (kind == PickupKind::Coin) run(act::sequence({act::delay(kCoinWaitSeconds), act::call([this] { collect(); })}));
    springOut();
    setUpdating(true);
}

void Pickup::springOut() {
    const float side = getRandom(0, 1) == 1 ? 1 : -1;
    if (kind_ == PickupKind::HpOrb || kind_ == PickupKind::MpOrb) {
        // Orbs dart 50 to 80 sideways and 10 to 80 up, and stay at that height.
        run(act::moveBy(kOrbSeconds, {side * between(50, 80), between(10, 80)}));
        return;
    }
    const float reach = side * between(20, 50);
    const float pull = between(100, 150);
    // The end point has y 0, so coins and items arc up and come back to the height they dropped
    // from, 20 to 50 to one side. The scaling below also takes 0.5 seconds.
    run(act::bezierBy(kLeapSeconds, {0, pull}, {reach, pull}, {reach, 0}));
    armature().run(act::sequence({act::scaleTo(0.1f, 0.5f), act::scaleTo(0.2f, 1.0f), act::scaleTo(0.2f, 1.5f)}));
}

void Pickup::update(float) {
    const Hero* hero = global().hero.get();
    // The bone box is relative to the pickup, so it is moved by the pickup's position before it
    // meets the hero's box.
    if (hero && hero->getBlockCollision(hero->position()).intersects(armature().boneBox("block").moved(position()))) {
        collect();
    }
}

void Pickup::collect() {
    Global& game = global();
    switch (kind_) {
        case PickupKind::Coin:
            // Added as `long long`, so the sum cannot overflow an int before `saturate` limits it.
            game.run.goldShown = saturate(static_cast<long long>(game.run.goldShown) + gold_);
            flyTo(game.hudGoldPosition, "coin_standby_2");
            break;
        case PickupKind::Item:
            ++game.run.boxesShown;
            flyTo(game.hudBoxPosition, "box_standby_2");
            announceItem();
            break;
        case PickupKind::HpOrb:
            // No null check is needed here: orbs have no timer, so they get here through `update`,
            // which has just found a hero.
            game.hero->initHeroAddPoint(Hue::Red);
            game.playedProperty().addHpByPoint();
            break;
        case PickupKind::MpOrb:
            game.hero->initHeroAddPoint(Hue::Blue);
            game.playedProperty().addMpByPoint();
            break;
    }
    // Comes last, because `flyTo` still reads this pickup's position.
    removeFromParent();
}

void Pickup::announceItem() const {
    playLayer().effects().addTips("获得：" + dropName_);
    logDebug("{}", dropName_);
    if (global().hud) global().hud->updateItemNum();
}

void Pickup::flyTo(Vec2 counter, std::string_view movement) const {
    GameLayer& layer = playLayer();
    // The counter's place is on the screen, so the start is converted from map to screen and the
    // copy is added to the layer, not to the scrolling map.
    layer.add(make<FlyingLoot>(movement, layer.camera().toScreen(position()), counter), kFlightZ);
}

}  // namespace velmora
