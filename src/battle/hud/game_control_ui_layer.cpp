/*
 * Builds the HUD from a layout and its parts, then sorts touches among them. Connected buttons
 * report to `onTouchEvent`, which checks `controlsEnabled_` and the current lesson before `press`
 * or `tap` hands the touch to the skills, held keys, potions or pause window. In pad mode
 * `PadInput` steers the hero instead of the held keys. `update` drives what must go on without a
 * touch: status, lessons, held keys and automatic potions.
 */
#include "battle/hud/game_control_ui_layer.h"

#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/battle_clock.h"
#include "battle/hud/pad_input.h"
#include "battle/hud/screen_fit.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/window.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr int kPadZ = 1;

// Shifts each group of widgets by the offset for its part of the screen; a widget in a corner,
// such as Button_0, gets the sum of two offsets.
Ref<Widget> loadFittedLayout(bool hasKeys) {
    Ref<Widget> layout = placeLayout(hasKeys ? "bui04_1.json" : "bui00_1.json", Placement::BottomLeft);
    const ScreenFit fit = screenFit();
    moveWidgets(*layout, {"Image_0", "Image_1", "Image_2", "Image_3", "Image_4"}, fit.top);
    moveWidgets(*layout, {"Image_5", "Image_8"}, fit.top + fit.middle);
    moveWidgets(*layout, {"Button_0"}, fit.top + fit.right);
    moveWidgets(*layout, {"Button_1", "Button_2", "Button_3"}, fit.middle);
    moveWidgets(*layout, {"Button_4", "Button_5", "Button_6", "Button_7"}, fit.right);
    if (hasKeys) {
        moveWidgets(*layout, {"Image_6", "Image_7"}, fit.top);
        moveWidgets(*layout, {"Button_10"}, fit.right);
    }
    return layout;
}

void pauseBtnCallback() {
    logDebug("pauseCallback");
    // Another window may have opened while the button was pulsing, and closing this one would resume the game under it.
    if (!playLayer().isGamePaused()) global().gameScene->gamePause();
}

}  // namespace

// Members are built in the order the class declares them: `hasKeys_` chooses the layout, the parts
// then look up widgets in it, and `lessons_` comes after `skills_` because its constructor may
// turn the page. The lambda given to `passages_` may name the later `lessons_` since it runs at
// touches, not here.
GameControlUILayer::GameControlUILayer()
    : hasKeys_(global().getKeyState()),
      layout_(add(loadFittedLayout(hasKeys_), 0, kLayoutTag)),
      status_(layout_),
      skills_(layout_),
      potions_(*this, layout_),
      passages_(*this, [this] { return controlsEnabled_ && !lessons_.awaitedButton(); }),
      lessons_(*this, layout_, skills_) {
    using enum HudButton;
    global().hud = this;
    startBattleClock(layout_);
    hudButton(layout_, Pause).setVisible(global().battleType != BattleType::Tutorial && hasPartner());

    for (const HudButton button : {Pause, HpPotion, MpPotion, Transform, SkillPage}) connect(button);
    for (const HudButton button : SkillBar::kButtons) connect(button);
    if (hasKeys_) {
        for (const HudButton button : HeldKeys::kButtons) connect(button);
    } else {
        // The pad's marks are drawn above the layout, but its listener belongs to this layer,
        // which lies under the buttons.
        listen(add(make<PadInput>([this] { return controlsEnabled_; }), kPadZ).listener());
    }
    setUpdating(true);
}

void GameControlUILayer::connect(HudButton button) {
    hudButton(layout_, button).onTouch([this, button](Widget&, TouchPhase phase) { onTouchEvent(button, phase); });
}

void GameControlUILayer::showKeys(bool visible) {
    if (!hasKeys_) return;
    for (const HudButton button : HeldKeys::kButtons) hudButton(layout_, button).setVisible(visible);
}

void GameControlUILayer::update(float) {
    status_.update();
    lessons_.update();
    // A key still held when a pause ends takes effect again without a new press.
    if (!playLayer().isGamePaused()) keys_.apply();
    potions_.drinkIfLow();
}

void GameControlUILayer::onTouchEvent(HudButton button, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    // With no lesson, `value_or` yields the button itself and the test passes; while MoveLeft is
    // awaited, a touch on Attack fails it.
    const bool admitted = controlsEnabled_ && lessons_.awaitedButton().value_or(button) == button;
    if (controlsEnabled_) lessons_.notice(button, phase);

    if (phase == TouchPhase::Began) {
        if (admitted) press(button);
        return;
    }
    // A gate that closed on a held button must not leave the hero walking.
    admitted ? keys_.release(button) : keys_.drop(button);
    if (!admitted) return;
    if (phase == TouchPhase::Ended) tap(button);
    if (phase == TouchPhase::Cancelled && !HeldKeys::holds(button)) pulse(hudButton(layout_, button), Pulse::Cancel);
}

// Skills and the page button act on touch down, while pause and potions wait for `tap`; `HeldKeys`
// ignores those when they reach the default case.
void GameControlUILayer::press(HudButton button) {
    Widget& widget = hudButton(layout_, button);
    switch (button) {
        case HudButton::FirstSkill:
        case HudButton::SecondSkill:
        case HudButton::ThirdSkill: return pulse(widget, Pulse::Long, [this, button] { useSkill(button); });
        case HudButton::SkillPage: return pulse(widget, Pulse::Long, [this] { skills_.turnPage(); });
        default: return keys_.press(button);
    }
}

void GameControlUILayer::tap(HudButton button) {
    button == HudButton::Pause ? pulse(hudButton(layout_, button), Pulse::Long, pauseBtnCallback)
                               : potions_.tap(button);
}

void GameControlUILayer::useSkill(HudButton button) {
    const int skill = SkillBar::skillOn(button);
    logDebug("impactCallback {}", skill);
    // The page may have turned, or a window opened, while the button was pulsing.
    if (!SkillBar::isUnlocked(skill) || playLayer().isGamePaused()) return;
    // Without this, `apply` would go on giving walk and attack orders at the steps after the skill
    // starts.
    keys_.dropAll();
    global().hero->useSkill(skill);
}

}  // namespace velmora
