/*
 * Offers the four pause choices and routes them all through bindChoice. A press closes the banner,
 * schedules the `settled` step for after the button's animation, and runs the `atOnce` step, if
 * there is one, immediately. Leaving and resuming wait for the animation, while the two switches
 * act at once and refresh their pictures afterwards.
 */
#include "battle/screens/pause_layer.h"

#include "battle/game_scene.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/services.h"
#include "data/ui/common_use_action.h"

namespace velmora {
namespace {

constexpr int kDim = 150;

void resume() {
    global().gameScene->gameResume();
}

void leaveForTown() {
    // The battle is resumed before the scene change, so it is not left paused behind it.
    resume();
    global().stage.area = 1;
    sceneFlow().goToTown(TownMode::Return);
}

void switchSound() {
    global().setSoundState(!global().getSoundState());
    // Called after the setting has flipped, so that the scene starts from the new state.
    global().gameScene->startMusic();
}

void switchControls() {
    GameScene& scene = *global().gameScene;
    global().setKeyState(!global().getKeyState());
    scene.setGameKeyState();
    // The lesson is for play without keys, so it is skipped when keys were just switched on or
    // noKeyTeaching() already holds.
    if (global().getKeyState() || noKeyTeaching()) return;
    // In this order, or closing the window would resume the battle under the lesson.
    scene.gameResume();
    scene.addNoKeyTeaching();
}

}  // namespace

PauseLayer::PauseLayer() : Window("bui01_1.json", {.dim = kDim, .modal = true}) {
    setName("Pause");
    hostBridge().showBanner();
    const auto refresh = [this] { showSwitches(); };
    bindChoice("Button_0", leaveForTown);
    bindChoice("Button_1", refresh, switchSound);
    bindChoice("Button_2", resume);
    bindChoice("Button_3", refresh, switchControls);
    showSwitches();
}

// Unlike the battle's other windows, this one clicks with the sound switched off, the sound switch included.
void PauseLayer::bindChoice(std::string_view name, std::function<void()> settled, std::function<void()> atOnce) {
    bind(name,
         [this, settled = std::move(settled), atOnce = std::move(atOnce)] {
             hostBridge().closeBanner();
             run(act::sequence({act::delay(kButtonActionSeconds), act::call(settled)}));
             // Comes last because switchControls may resume the battle from in here; by then the
             // delayed step is already scheduled.
             if (atOnce) atOnce();
         },
         {.click = ClickSound::Always});
}

void PauseLayer::showSwitches() {
    const bool sound = global().getSoundState();
    const bool keys = global().getKeyState();
    // The paired names differ in case and are two separate widgets, which have to change together.
    for (const char* name : {"image_1", "Image_1"}) show(name, !sound);
    for (const char* name : {"image_2", "Image_2"}) show(name, sound);
    for (const char* name : {"buttonmode", "Image_4"}) show(name, keys);
    for (const char* name : {"padmode", "Image_5"}) show(name, !keys);
}

}  // namespace velmora
