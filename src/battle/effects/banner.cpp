/*
 * Shows full-window announcements and the boss's death, each as an effect that removes itself and
 * then calls `onFinished`.
 */
#include "battle/effects/banner.h"

#include <array>

#include "data/types.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

struct BannerLook {
    std::string_view armature;
    std::string_view movement;
};

// Indexed by BannerKind without a range check, so a new kind needs its row at the matching place.
constexpr std::array<BannerLook, 6> kLooks{{
    {"uef03", "gamestart"},
    {"uef03", "gameclear"},
    {"uef04", "bossappear"},
    {"uef04", "rarebossappear"},
    {"uef04", "ememyappear"},
    {"rarebossappear", "appear"},
}};

}  // namespace

Banner::Banner(BannerKind kind, std::function<void()> onFinished)
    : ArmatureEffect(kLooks[indexOf(kind)].armature, kLooks[indexOf(kind)].movement) {
    setPosition(windowSize().center());
    removeWhenComplete(std::move(onFinished));
}

// Unlike Banner it sets no position, which is left to its creator.
BossDieEffect::BossDieEffect(std::function<void()> onFinished) : ArmatureEffect("bossdie", "bossdie", Blend::Normal) {
    removeWhenComplete(std::move(onFinished));
}

}  // namespace velmora
