/*
 * Moves between the world's picture and one area's, and governs when the player may act there. A
 * journey sets the area, sends out any bars and calls scaleto(), whose closing step normally
 * brings the bars in, plants the flags and, after a pause, opens the target's panel or sets
 * touchable_. That flag is the shared gate: pickFlag() and the area bar refuse taps without it,
 * and it is off during journeys and while a stage panel is up.
 */
#include "town/world/world_map_scene.h"

#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/progress/plot.h"
#include "data/progress/world_progress.h"
#include "data/save/save_batch.h"
#include "data/ui/button.h"
#include "data/ui/fade_tips.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"
#include "inventory/menu/gem_menu_layer.h"
#include "inventory/menu/hero_menu_layer.h"
#include "town/common/screen_parts.h"
#include "town/common/sliding_layer.h"
#include "town/common/tutorial_gates.h"
#include "town/common/windows.h"
#include "town/home/home_city_scene.h"
#include "town/world/area_map.h"
#include "town/world/game_shop.h"
#include "town/world/select_levels.h"
#include "town/world/world_map_cancel.h"

namespace velmora {
namespace {

constexpr int kBackBarTag = 7;
constexpr int kUiTag = 10;
constexpr float kZoom = 3;
constexpr float kZoomSeconds = 0.6f;
constexpr float kZoomPause = 0.3f;
/// Where each area lies on the world's picture.
constexpr std::array<Vec2, kAreaCount> kAreaAnchors{{{357, 166}, {417, 297}, {223, 304}, {569, 296}}};

/// Slides a bar in, making it first if the UI has none.
template <class Bar, class... Args>
void bringIn(GameUI& ui, UiTag tag, Args&... args) {
    // A bar that was sent out but still exists is reused, so only a missing one is built.
    if (Bar* bar = ui.window<Bar>(tag)) return bar->updateButton();
    ui.open(tag, make<Bar>(args...));
}

template <class Bar>
void sendOut(GameUI& ui, UiTag tag) {
    if (Bar* bar = ui.window<Bar>(tag)) bar->buttonOut();
}

}  // namespace

WorldMapScene::WorldMapScene(std::optional<StageId> target)
    : ui_(add(make<GameUI>(SceneType::WorldMap), kUiTag, kUiTag)),
      world_(add(make<Sprite>("worldmap_0.jpg"))),
      area_(add(make<AreaMap>([this](int stage) { pickFlag(stage); }))),
      clouds_(add(make<Armature>("mapcloud"))) {
    for (Node* node : std::initializer_list<Node*>{&world_, &area_, &clouds_}) node->setPosition(windowSize().center());
    clouds_.onComplete([this](const std::string&) { clouds_.setVisible(false); });
    ui_.open(UiTag::TouchTrail, make<SlidingLayer>());

    StageId shown = target.value_or(global().stage);
    // scaleto() indexes kAreaAnchors with area - 1, so an area outside the range falls back to 1.
    if (shown.area < 1 || shown.area > kAreaCount) shown.area = 1;
    aimAt(shown);
    scaleto(target);
    playTownMusic();
    setUpdating(true);
}

WorldMapScene* WorldMapScene::shareWorldMapScene() {
    return dynamic_cast<WorldMapScene*>(gameUI().parent());
}

void WorldMapScene::travelTo(const StageId& stage) {
    WorldMapScene* map = shareWorldMapScene();
    // The new scene's constructor does the aiming and zooming itself.
    if (!map) return director().replaceScene(make<WorldMapScene>(stage), 0.1f);

    for (UiTag window : kHeroWindows) closeWindow(window);
    map->aimAt(stage);
    map->uiOut();
    map->scaleto(stage);
}

void WorldMapScene::update(float) {
    if (backBar_) backBar_->setVisible(!isHeroWindowOpen() && !ui_.isOpen(UiTag::BattleReady));

    const std::optional<StageId> wanted = tutorialFlag();
    // The pointer waits until taps count and the wanted flag's area is shown; flag() is null until
    // that flag is planted.
    const bool choosing = touchable_ && wanted && wanted->area == global().stage.area;
    const std::string_view tip = tutorialAt(TutorialStep::PickFirstStage) ? "点击旗子标志可以选择关卡" : "";
    TutorialPointer::keepOn(*this, choosing ? area_.flag(wanted->stage) : nullptr, {.tip = tip});
}

void WorldMapScene::aimAt(const StageId& stage) {
    const SaveBatch batch;
    global().stage = stage;
    world_progress::setDifficulty(stage.difficulty);
    world_progress::setSceneID(stage.area);
}

void WorldMapScene::scaleto(std::optional<StageId> target) {
    const int area = global().stage.area;
    const Vec2 centre = windowSize().center();
    const auto zoomTo = [](Vec2 position, float scale) {
        return act::together({act::moveTo(kZoomSeconds, position), act::scaleTo(kZoomSeconds, scale)});
    };
    const auto arrive = [this, target] {
        // At PickFirstStage the story is told instead, and the bars, flags and touches wait for
        // resumeAfterStory().
        if (tutorialAt(TutorialStep::PickFirstStage)) return tellStory(kWorldMapPlot);
        uiIn();
        area_.initMapLevel();
        after("settle", 1.3f, [this, target] { target ? openSelectLevels(*target) : void(touchable_ = true); });
    };

    touchable_ = false;
    // A timer left from an earlier journey would open its panel or admit taps in mid-zoom.
    stopTimer("settle");
    playCloud("cloud1");
    area_.changeMapLevel(area);
    // Starts 0.9 seconds in and lasts 0.6, so the area is fully visible when the world's zoom ends
    // at 0.6 + 0.3 + 0.6 = 1.5.
    area_.run(act::sequence({act::delay(kZoomSeconds + kZoomPause), act::fadeIn(kZoomSeconds)}));
    // Stopping an earlier zoom also drops its closing step, which would otherwise run as well.
    world_.stopActions();
    // Pulls back to the whole world, then zooms in. The picture is shifted by three times the
    // distance from the anchor to its centre: an area 100 left of the centre moves it 300 right,
    // which puts the area mid-screen.
    world_.run(act::sequence({zoomTo(centre, 1), act::delay(kZoomPause), act::call([this] { playCloud("cloud2"); }),
                              zoomTo(centre + (world_.size().center() - kAreaAnchors[area - 1]) * kZoom, kZoom),
                              act::call(arrive)}));
}

void WorldMapScene::playCloud(std::string_view movement) {
    clouds_.setVisible(true);
    clouds_.play(movement);
}

void WorldMapScene::resumeAfterStory() {
    uiIn();
    area_.initMapLevel();
    touchable_ = true;
}

void WorldMapScene::uiIn() {
    bringIn<HeroMenuLayer>(ui_, UiTag::HeroMenu);
    bringIn<GameShop>(ui_, UiTag::AreaBar, *this);
    bringIn<GemMenuLayer>(ui_, UiTag::CurrencyBar);
    if (!backBar_) backBar_ = &add(make<WorldMapCancel>(*this), kBackBarTag, kBackBarTag);
    // WorldMapCancel starts out away, so a new one needs this call as much as an old one.
    backBar_->updateButton();
}

void WorldMapScene::uiOut() {
    touchable_ = false;
    stopTimer("settle");
    sendOut<HeroMenuLayer>(ui_, UiTag::HeroMenu);
    sendOut<GameShop>(ui_, UiTag::AreaBar);
    sendOut<GemMenuLayer>(ui_, UiTag::CurrencyBar);
    sendOut<SelectLevels>(ui_, UiTag::StagePanel);
    if (backBar_) backBar_->buttonOut();
}

void WorldMapScene::switchArea(int direction) {
    // Wraps round at both ends: with four areas, area 1 and direction -1 give (0 - 1 + 4) % 4 + 1
    // = 4. Adding kAreaCount keeps the left side of the % from going negative.
    const int area = (global().stage.area - 1 + direction + kAreaCount) % kAreaCount + 1;
    if (!world_progress::isOpen({area, 1, global().stage.difficulty})) return showTip(*this, "通关本章所有副本后开启");
    world_progress::setSceneID(area);
    uiOut();
    scaleto(std::nullopt);
}

void WorldMapScene::switchDifficulty(Difficulty difficulty) {
    // Normal is always granted; the others need the area's first stage open.
    if (difficulty != Difficulty::Normal && !world_progress::isOpen({global().stage.area, 1, difficulty}))
        return showTip(*this, lockedDifficultyTip(difficulty));
    world_progress::setDifficulty(difficulty);
    area_.initMapLevel();
}

void WorldMapScene::pickFlag(int stage) {
    const StageId picked{global().stage.area, stage, global().stage.difficulty};
    const std::optional<StageId> wanted = tutorialFlag();
    if (!touchable_ || (wanted && wanted->stage != stage)) return;
    if (wanted)
        advanceTutorialFrom(
            {TutorialStep::PickFirstStage, TutorialStep::PickSecondStage, TutorialStep::PickThirdStage});
    playClick();
    openSelectLevels(picked);
}

void WorldMapScene::openSelectLevels(const StageId& stage) {
    // A failed prepare() leaves the map open to taps; a successful one blocks it for as long as
    // the panel is up.
    touchable_ = !SelectLevels::prepare(stage);
    if (touchable_) return;
    for (UiTag window : kHeroWindows) closeWindow(window);
    sendOut<HeroMenuLayer>(ui_, UiTag::HeroMenu);
    // An earlier panel may still be sliding out under this tag.
    ui_.close(UiTag::StagePanel);
    ui_.open(UiTag::StagePanel, make<SelectLevels>());
}

void WorldMapScene::closeSelectLevels() {
    sendOut<SelectLevels>(ui_, UiTag::StagePanel);
    bringIn<HeroMenuLayer>(ui_, UiTag::HeroMenu);
    // Replanted because the panel can have changed the difficulty.
    area_.initMapLevel();
    touchable_ = true;
}

void WorldMapScene::goBack() {
    const SelectLevels* panel = ui_.window<SelectLevels>(UiTag::StagePanel);
    // A panel that is already sliding out no longer counts, so going back then leaves the map.
    if (panel && panel->getIsShow()) return closeSelectLevels();

    uiOut();
    // The world would otherwise show through the fading area.
    world_.setVisible(false);
    area_.removeMapLevel();
    area_.run(act::sequence({act::fadeOut(1), act::call([] { HomeCityScene::enter(TownMode::Return, 0.9f); })}));
}

}  // namespace velmora
