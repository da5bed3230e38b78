#include "battle/screens/teaching_layer.h"

#include <span>

#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/hud/screen_fit.h"
#include "data/global.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

constexpr int kDim = 180;
constexpr std::array kPages{"Panel_1", "Panel_2", "Panel_3"};
enum Page { kMovingPage, kFightingPage, kStatusPage };

/// With buttons, the last page waits for the tutorial's second room.
constexpr int kStatusLessonRoom = 1;

// The HUD's widgets that each page explains. They are copied from the HUD as it stands, so a page never tells of
// another hero, level or purse than the one being played. The pad's first page marks out zones of the screen instead.
constexpr std::string_view kMovingWidgets[] = {"Button_8", "Button_9", "Button_10"};
constexpr std::string_view kSkillWidgets[] = {"Button_6", "Button_5", "Button_4"};
// The portrait, the two bars, the gold and chests picked up, and the potions.
constexpr std::string_view kStatusWidgets[] = {"Image_0", "Image_2",  "Image_3",  "Image_6",
                                               "Image_7", "Button_1", "Button_2", "Button_3"};
constexpr std::array<std::span<const std::string_view>, kPages.size()> kLitWidgets{kMovingWidgets, kSkillWidgets,
                                                                                   kStatusWidgets};

/// A copy is only a picture: it takes no touch and answers to no name.
void makePicture(Node& node) {
    node.setName({});
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setTouchable(false);
    for (const Ref<Node>& child : node.children()) makePicture(*child);
}

/// Puts a copy of `original` on `page`, where the original is seen in the window.
void copyOnto(Node& page, const Node& original) {
    const Ref<Node> copy = original.clone();
    makePicture(*copy);
    const Transform fromWindow = page.toWindow().inverse();
    copy->setPosition(fromWindow.apply(original.worldPosition()));
    const float scale = original.parent()->toWindow().xAxis.length() * fromWindow.xAxis.length();
    copy->setScale(original.scale() * scale);
    page.add(copy, -1);
}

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
        moveWidgets(layout(), {"jiaoxue24", "jiaoxue28", "jiaoxue30"}, fit.top);
    } else {
        moveWidgets(layout(), {"jiaoxue36", "jiaoxue40", "jiaoxue42"}, fit.top);
        // This page marks out the pad's zones, which the UI scale does not touch.
        get(kPages[kMovingPage]).setScale(1 / global().uiScale);
    }
}

void TeachingLayer::showPage() {
    for (int page = 0; const char* name : kPages) show(name, page_ == page++);
    dim_.setVisible(teachesKeys_ || page_ != kMovingPage);
    lightHud();
}

// Pages only ever turn forward, so each is lit once, as the HUD stands when it comes.
void TeachingLayer::lightHud() {
    if (!global().hud || (!teachesKeys_ && page_ == kMovingPage)) return;
    Node& hud = *global().hud->child(GameControlUILayer::kLayoutTag);
    for (const std::string_view name : kLitWidgets[page_]) copyOnto(get(kPages[page_]), hud.get(name));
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
