/*
 * Shows both balances at the top of the screen and slides its two buttons in and out together. The
 * numbers are read anew on every update, so code that spends or grants currency need not notify
 * the bar. During certain stretches of the tutorial it refuses every press.
 */
#include "inventory/menu/gem_menu_layer.h"

#include "data/game_data.h"
#include "engine/scene/director.h"
#include "town/common/screen_parts.h"
#include "town/common/tutorial_gates.h"
#include "town/common/windows.h"

namespace velmora {

GemMenuLayer::GemMenuLayer()
    : Window("u01_1.json", {.placement = Placement::BottomLeft}),
      purses_{Slider(get("Button_0")), Slider(get("Button_1"))},
      diamonds_(get<Label>("atlasLabel_0")),
      gold_(get<Label>("atlasLabel_1")) {
    setName("CurrencyBar");
    centreAcross(layout(), windowSize().height);
    // This button has no action of its own; only the other one opens a window.
    bind("Button_0", {});
    bind("Button_1", [] { openWindow(UiTag::GoldExchange); }, {.afterAnimation = true});
    updateButton();
    // Without this the balances would not be refreshed.
    setUpdating(true);
}

GemMenuLayer* GemMenuLayer::shareGemMenuLayer() {
    return gameUI().window<GemMenuLayer>(UiTag::CurrencyBar);
}

void GemMenuLayer::updateButton() {
    for (Slider& purse : purses_) purse.enter({{0, 25}, {0, -33}, {0, 25}});
}

void GemMenuLayer::buttonOut() {
    for (Slider& purse : purses_) purse.leave({0, 100});
}

// The button is not looked at, so both are open or shut together.
bool GemMenuLayer::admits(const Widget&) {
    using enum TutorialStep;
    return !(tutorialLeads(PressAdventure, OpenLottery) || tutorialLeads(LeaveLottery, OpenSkills) ||
             tutorialLeads(TurnSkillPage, StartThirdStage) || tutorialLeads(OpenMenuForMissions, OpenMissions) ||
             tutorialLeads(OpenMenuForHero, PickWeaponSlot));
}

void GemMenuLayer::update(float) {
    diamonds_.setNumber(gameData().getCurrentDiamond());
    gold_.setNumber(gameData().getCurrentGold());
}

}  // namespace velmora
