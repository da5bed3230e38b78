/*
 * Picks the movement for window highlights, touch marks and exit arrows by enum index, and decides
 * which of them remove themselves when it completes.
 */
#include "battle/effects/ui_effect.h"

#include <array>

#include "data/types.h"

namespace velmora {
namespace {

constexpr std::array kHighlightMovements{"bigstar", "smallstar", "superattack", "compact"};
constexpr std::array kTouchMovements{"release", "draw", "pad", "fallow"};
// Like the two tables above, this must follow the order of its enum.
constexpr std::array kArrowMovements{"exit_standby", "ladderu_standby", "ladderd_standby"};

}  // namespace

UIEffect::UIEffect(UIEffectKind kind) : ArmatureEffect("uef01", kHighlightMovements[indexOf(kind)]) {
    // `SuperAttack` is left to its owner to remove.
    if (kind != UIEffectKind::SuperAttack) removeWhenComplete();
}

SlidingEffect::SlidingEffect(TouchMark mark) : ArmatureEffect("uibattle", kTouchMovements[indexOf(mark)]) {
    if (mark == TouchMark::Release || mark == TouchMark::Trail) removeWhenComplete();
}

MoveButtonEffect::MoveButtonEffect(ExitType type)
    : ArmatureEffect("movebutton", kArrowMovements[indexOf(type)], Blend::Normal) {}

}  // namespace velmora
