#pragma once

#include <functional>
#include <string_view>

#include "battle/effects/banner.h"
#include "battle/effects/effect.h"
#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class Camera;
class ComboCounter;
class GameMap;
class Hero;
class Pickup;

/// Where the battlefield asks for sparks, numbers, banners and tips. It is given map points, and shows them on the
/// play layer where the camera has them at that moment.
class EffectsHub {
public:
    /// The drawing order on the play layer.
    enum Z { kMapZ = 0, kForegroundZ = 1, kEffectZ = 2, kComboZ = 4, kFlashZ = 5 };

    EffectsHub(Node& layer, GameMap& map, const Camera& camera) : layer_(layer), map_(map), camera_(camera) {}

    // Numbers start above `body`, whose feet are at `feet`. Stacked ones take turns in height.
    void appendDamage(int value, Facing facing, const Rect& body, Vec2 feet);
    void appendStackedDamage(int value, Facing facing, const Rect& body, Vec2 feet);
    void appendMiss(Facing facing, const Rect& body, Vec2 feet);

    void updateTotalCombo();
    void appendComboDigitalEffectEnd();
    int totalCombo() const { return totalCombo_; }

    /// A ring and a spark at a random point of `struck`.
    void appendHitEffect(bool critical, const Rect& struck);
    void appendJumpEffect(Vec2 at);
    void appendSpawnEffect(Vec2 at);
    void appendSkillCutIn(Vec2 at);
    /// `lines` is one of the three kinds of speed lines.
    void appendSpeedLines(EffectKind lines, LineSlant slant, Facing facing);
    void dropPickup(const Ref<Pickup>& pickup, Vec2 at);

    /// The warrior's screen strike: four bursts, with the last of which `striker` hits every enemy.
    void startScreenStrike(Hero& striker);
    /// The blast and the flash of a boss's death, once in a room. The blast calls `onFinished`.
    void appendBossDieEffect(Vec2 at, std::function<void()> onFinished);

    void showBanner(BannerKind kind, std::function<void()> onFinished = {});
    void addTips(std::string_view text);

private:
    template <class T>
    T& show(const Ref<T>& effect, Vec2 screenPoint);
    void showNumber(const Ref<Node>& number, const Rect& body, Vec2 feet);
    void strikeBurst(const Hero& striker);
    void flash(Color color, int opacity, float seconds, int z);

    Node& layer_;
    GameMap& map_;
    const Camera& camera_;
    Weak<ComboCounter> combo_;
    int totalCombo_ = 0;
    int stackedNumbers_ = 0;
    bool bossDieShown_ = false;
};

}  // namespace velmora
