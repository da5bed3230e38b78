#include "battle/screens/teaching_layer.h"

#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/screen_fit.h"
#include "data/global.h"
#include "engine/scene/sprite.h"

namespace velmora {
namespace {

constexpr int kDim = 180;
constexpr std::array kPages{"Panel_1", "Panel_2", "Panel_3"};
enum Page { kMovingPage, kFightingPage, kStatusPage };

/// With buttons, the last page waits for the tutorial's second room.
constexpr int kStatusLessonRoom = 1;

}  // namespace

TeachingLayer::TeachingLayer()
    : TapWindow(global().getKeyState() ? kKeysLayout : kPadLayout, {.placement = Placement::BottomLeft}),
      teachesKeys_(global().getKeyState()),
      page_(teachesKeys_ && global().run.roomIndex == kStatusLessonRoom ? kStatusPage : kMovingPage),
      lastPage_(teachesKeys_ && page_ == kMovingPage ? kFightingPage : kStatusPage),
      dim_(add(make<ColorLayer>(kBlack, kDim), -1)) {
    fitToScreen();
    showPage();
}

// The pages point at the HUD's widgets, and so must move as those do.
void TeachingLayer::fitToScreen() {
    const ScreenFit fit = screenFit();
    for (const char* name : kPages) {
        for (const auto& part : get(name).children()) {
            if (part->name() == "middle") part->moveBy(fit.middle);
            if (part->name() == "right") part->moveBy(fit.right);
        }
    }
    if (teachesKeys_) {
        moveWidgets(layout(), {"jiaoxue24", "jiaoxue28", "jiaoxue30", "jiaoxue39", "jiaoxue43"}, fit.top);
    } else {
        moveWidgets(layout(), {"jiaoxue36", "jiaoxue40", "jiaoxue42", "jiaoxue51", "jiaoxue56"}, fit.top);
        // This page marks out the pad's zones, which the UI scale does not touch.
        get(kPages[kMovingPage]).setScale(1 / global().uiScale);
    }
}

void TeachingLayer::showPage() {
    for (int page = 0; const char* name : kPages) show(name, page_ == page++);
    dim_.setVisible(teachesKeys_ || page_ != kMovingPage);
}

void TeachingLayer::onTap(Vec2) {
    ++page_ > lastPage_ ? close() : showPage();
}

void TeachingLayer::onClose() {
    playLayer().resumeGame();
    GameScene& scene = *global().gameScene;
    if (teachesKeys_) {
        scene.setProcessState(ProcessState::ButtonTutorial);
    } else if (scene.processState() == ProcessState::Story) {
        scene.setProcessState(ProcessState::FightAfterStory);
    }
}

}  // namespace velmora
