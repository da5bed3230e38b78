/*
 * Draws a fill over a background, shown by `show` and hidden again by the regular
 * `updateShowHpBar` calls.
 */
#include "actors/monster/hp_bar.h"

#include "data/attributes/foe_property.h"
#include "engine/core/clock.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"

namespace velmora {
namespace {

constexpr std::uint32_t kShownMillis = 300;

}  // namespace

HpBar::HpBar(const FoeProperty& property, bool permanent) : property_(property), permanent_(permanent) {
    add(make<Sprite>("enemyhp2.png"));
    fill_ = &add(make<ProgressBar>("enemyhp1.png"));
    setVisible(permanent);
}

void HpBar::show() {
    hpBarTime_ = clockMillis();
    setVisible(true);
    updateHpBar();
}

void HpBar::updateShowHpBar() {
    updateHpBar();
    // Unsigned subtraction stays right when the clock wraps round. A permanent bar is merely set
    // visible again.
    if (clockMillis() - hpBarTime_ >= kShownMillis) setVisible(permanent_);
}

void HpBar::updateHpBar() {
    // The floor of 1 avoids dividing by zero; 30 of 120 gives 25 percent.
    fill_->setPercent(100.0f * property_.getCurrentHp() / std::max(1, property_.getMaxHp()));
}

}  // namespace velmora
