#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;
class Boss;
struct BossProfile;

/// The missile movements that are not named after an attack of the dragon.
namespace missile {
inline constexpr std::string_view kWhirlwindRising = "impact5_1";
inline constexpr std::string_view kWhirlwind = "impact5_2";
inline constexpr std::string_view kStingRain = "attack1_1";
inline constexpr std::string_view kMinionArrival = "attack3_1";
inline constexpr std::string_view kSting = "attack5_1";
inline constexpr std::string_view kBatGeyser = "attack4_1";
inline constexpr std::string_view kClawShard = "level1";
}  // namespace missile

/// A boss's missile: one movement, whose hitting frames carry the attack of the boss that fired it.
class EnemyBullet : public Node {
public:
    /// The armature of a missile, and how much larger than it the picture and the box are.
    struct Look {
        std::string_view armature;
        float scale = 1;
        float boxScale = 1;
    };

    /// The animations of the missiles that such a boss throws; none for one that throws nothing.
    static std::vector<std::string_view> armaturesOf(const BossProfile& boss);
    /// Null for a boss that has no missiles. One that flies climbs at `angle` degrees, whichever way it faces.
    static Ref<EnemyBullet> createEnemyBullet(Boss& boss, std::string_view movement, Facing facing, float angle = 0);

    EnemyBullet(Boss& boss, const Look& look, std::string_view movement, Facing facing, float angle);

    /// A bound missile hangs on the boss instead of the map, and hits from where the boss is.
    void setBinding(bool binding) { binding_ = binding; }
    bool isFlying() const { return velocity_ != Vec2{}; }

private:
    void update(float dt) override;
    void EnemyBulletonFrameEvent(const std::string& event) const;
    void EnemyBulletanimationEvent(const std::string& movement);
    void removeBullet();

    Weak<Boss> boss_;
    Armature& armature_;
    Facing enemyDirection_;
    float boxScale_;
    Vec2 velocity_;
    bool binding_ = false;
};

}  // namespace velmora
