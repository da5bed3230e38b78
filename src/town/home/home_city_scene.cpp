/*
 * Assembles the town scene: first the global state, then the street, the user interface and
 * whatever the mode adds. On a first launch the street is hidden behind a title, whose animation
 * drives the flow: it plays, waits for a tap, and then leads either to the tutorial battle or into
 * the town.
 */
#include "town/home/home_city_scene.h"

#include "data/game_data.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/services.h"
#include "data/ui/game_ui.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"
#include "online/competitive_layer.h"
#include "town/entry/loading.h"
#include "town/home/fail_layer.h"
#include "town/home/home_city_layer.h"

namespace velmora {
namespace {

constexpr int kUiZ = 20;
constexpr int kDefeatWindowTag = 30;
constexpr int kOpeningTag = 100;
constexpr std::string_view kOpening = "opening";
constexpr int kDawn = 6;
constexpr int kDusk = 18;

/// Brings the blackboard back to how the town has it, and builds the town on that.
Ref<HomeCityLayer> settleIn() {
    Global& state = global();
    state.reviveDiscount = true;
    state.updateHeroProperties();
    // Night runs from 18:00 until 5:59: hours 18 and 5 count as night, 6 and 17 as day. This must
    // be settled before the layer is made, because its constructor decides on the night lights.
    state.night = localTime().hour < kDawn || localTime().hour >= kDusk;
    state.stage.area = 1;
    state.activeItems = {};
    return make<HomeCityLayer>();
}

}  // namespace

HomeCityScene::HomeCityScene(TownMode mode) : town_(add(settleIn())) {
    global().townScene = this;
    // Has to exist before setView, which opens its menus in the game UI.
    add(make<GameUI>(SceneType::Town), kUiZ, kUiZ);
    mode == TownMode::FirstLaunch ? playOpening() : town_.setView();
    if (mode == TownMode::AfterArena)
        gameUI().open(UiTag::Arena, make<CompetitiveLayer>(CompetitiveLayer::Visit::AfterRun));
    if (mode == TownMode::AfterDefeat) add(make<FailLayer>(), kDefeatWindowTag, kDefeatWindowTag);
}

void HomeCityScene::enter(TownMode mode, float fadeSeconds) {
    director().replaceScene(make<HomeCityScene>(mode), fadeSeconds);
}

FailLayer* HomeCityScene::defeatWindow() const {
    return child<FailLayer>(kDefeatWindowTag);
}

void HomeCityScene::prepareOpening() {
    decodeArmatureAhead(kOpening);
}

void HomeCityScene::playOpening() {
    Armature& opening = add(make<Armature>(kOpening, kOpening), 0, kOpeningTag);
    opening.setPosition(windowSize().center());
    town_.setVisible(false);
    opening.onComplete([this, &opening](const std::string& movement) {
        // The end of the opening arms the first tap. When a later movement such as "click" ends,
        // the title goes and the menus arrive.
        if (movement == kOpening) {
            opening.play("standby");
            awaitsFirstTap_ = true;
        } else {
            opening.removeFromParent();
            town_.setView();
        }
    });

    const auto lifted = [this, &opening](Touch&) {
        // The exchange clears the flag as it reads it, so taps during the opening do nothing and
        // only one tap afterwards counts. A cancelled touch counts like a lifted one.
        if (std::exchange(awaitsFirstTap_, false)) leaveTitle(opening);
    };
    opening.listen({.began = [](Touch&) { return true; }, .ended = lifted, .cancelled = lifted});
    hostBridge().setUserid(std::to_string(gameData().accountId()));
}

void HomeCityScene::leaveTitle(Armature& opening) {
    if (!isTeachingOneEnd()) {
        // When the tutorial run can't be prepared, the code falls through and the player enters
        // the town instead.
        if (global().prepareRun(RunKind::Campaign, {kTutorialArea, 1}))
            return Loading::enter(BattleType::Tutorial, 1.2f);
        logError("There is no tutorial dungeon");
    }
    // The street appears before the closing movement starts, while the menus wait for that
    // movement to end.
    town_.setVisible(true);
    opening.play("click");
}

}  // namespace velmora
