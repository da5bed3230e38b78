/*
 * Assembles a battle from layers and decides which windows may be open over it. A layer is put
 * into a slot and found again by the slot's tag, so whether the game is paused, lost or won is
 * read from which slots are filled, not from flags. Pause, defeat and victory check these slots
 * before they act, which makes repeated calls harmless. The scene also keeps the process state
 * with the time it began, and runs the music and full-screen effects.
 */
#include "battle/game_scene.h"

#include "actors/hero/bunshin_layers.h"
#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/phases/hidden_boss_odds.h"
#include "battle/scenery/parallax.h"
#include "battle/scenery/weather_layer.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/game_win_layer.h"
#include "battle/screens/pause_layer.h"
#include "battle/screens/plot_layer.h"
#include "battle/screens/teaching_layer.h"
#include "data/global.h"
#include "data/services.h"
#include "data/ui/purchase_dialog.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"

namespace velmora {

/// The layers from back to front. A slot is both the z-order and the tag of the one layer in it.
enum class GameScene::Slot {
    Background,
    TransformBack,
    Play,
    TransformFront,
    Weather,
    WhiteFlash,
    Hud,
    Pause,
    Revive,
    Victory,
    Teaching,
    Plot,
};

namespace {

constexpr float kShakeHeight = 5;
constexpr float kShakeSeconds = 0.05f;
constexpr float kTransformFadeSeconds = 0.2f;

std::string musicOfArea(int area) {
    // Area 3 gives "scene03.mp3"; the tutorial borrows the track of area 2 and mining that of area
    // 4.
    return fmt::format("scene{:02}.mp3", area == kTutorialArea ? 2 : area == kMiningArea ? 4 : area);
}

int rollWeatherLevel() {
    const Run& run = global().run;
    const BattleType type = global().battleType;
    const bool mayHideABoss = type != BattleType::Survival && type != BattleType::Tutorial;
    // The checks run left to right, so the record is not read when there are no dungeons.
    if (!mayHideABoss || !run.dungeons || !run.dungeons->record().isHide) return kFairWeather;
    // The heaviest weather is kept for the hidden boss's own room. Other rooms of a dungeon that
    // hides one roll from fair up to one level below it.
    if (run.dungeons->room(run.roomIndex).type == RoomType::HiddenBoss) return kHeaviestWeather;
    return getRandom(kFairWeather, kHeaviestWeather - 1);
}

}  // namespace

template <class T>
T& GameScene::put(Slot slot, const Ref<T>& layer) {
    return add(layer, static_cast<int>(slot), static_cast<int>(slot));
}

Node* GameScene::find(Slot slot) const {
    return child(static_cast<int>(slot));
}

Ref<GameScene> GameScene::createScene(BattleType type) {
    // Stored before the scene is built, because the weather roll in the constructor reads it.
    global().battleType = type;
    if (const auto map = GameMap::createGameMap(global().run.roomMap)) return make<GameScene>(map);
    logError("The room \"{}\" cannot be built; returning to town", global().run.roomMap);
    sceneFlow().goToTown(TownMode::Return);
    // The way back to town has already been started, so the caller gets null and has no scene to
    // show.
    return nullptr;
}

GameScene::GameScene(const Ref<GameMap>& map)
    : processStateSince_(clockMillis()), musicName_(musicOfArea(global().stage.area)) {
    // Set before the layers are made, so that their constructors can reach the scene.
    global().gameScene = this;
    audio::preloadMusic(musicName_);
    audio::preloadEffect("hit001.mp3");
    // Rolled once and stored; the weather layer below is built from the same value.
    global().weatherLevel = rollWeatherLevel();

    // The play layer is made first, though the background is drawn behind it: the slot sets the
    // drawing order, not the order of these lines.
    playLayer_ = &put(Slot::Play, make<GameLayer>(*this, map));
    put(Slot::Background, make<BackgroundLayer>());
    put(Slot::Weather, make<WeatherLayer>(global().weatherLevel));
    put(Slot::Hud, make<GameControlUILayer>());
}

void GameScene::onEnterTransitionDidFinish() {
    if (global().getSoundState()) audio::playMusic(musicName_);
}

void GameScene::startMusic() const {
    // Unlike the start at the end of the transition, this leaves the track running if it is
    // already the current one.
    if (global().getSoundState() && audio::currentMusic() != musicName_) audio::playMusic(musicName_);
}

void GameScene::setProcessState(ProcessState state) {
    logDebug("process state = {}", indexOf(state));
    processState_ = state;
    // Setting the same state again also restarts its clock.
    processStateSince_ = clockMillis();
}

std::uint32_t GameScene::processStateMillis() const {
    return clockMillis() - processStateSince_;
}

Vec2 GameScene::viewOffset() const {
    // The pointer is still null while `GameLayer` is being constructed, and the offset is zero
    // until then.
    return playLayer_ ? playLayer_->camera().offset() : Vec2{};
}

void GameScene::addPlot(int plot) {
    put(Slot::Plot, make<PlotLayer>(plot)).showLayer();
}

void GameScene::addTeaching() {
    put(Slot::Teaching, make<TeachingLayer>());
}

void GameScene::addNoKeyTeaching() {
    playLayer_->pauseGame();
    addTeaching();
}

void GameScene::gamePause() {
    // A second pause window is refused, and so is one over a defeat or victory.
    if (find(Slot::Pause) || isDecided()) return;
    playLayer_->pauseGame();
    put(Slot::Pause, make<PauseLayer>());
}

void GameScene::gameResume() {
    Node* const window = find(Slot::Pause);
    // Without a pause window nothing is resumed, so a call here does not end the pause made by
    // `addNoKeyTeaching`.
    if (!window) return;
    window->removeFromParent();
    playLayer_->resumeGame();
}

bool GameScene::isDecided() const {
    return find(Slot::Revive) || find(Slot::Victory);
}

void GameScene::gameFail() {
    // After a victory a late defeat is ignored. The reverse is allowed: `gameWin` replaces the
    // revive window.
    if (isDecided()) return;
    put(Slot::Revive, make<GameFail>());
    global().hud->removeKey();
    // Takes the largest amount from both the played hero's points and those of the others in
    // `kHeroIds`, so defeat counts for the whole party.
    for (const HeroId hero : kHeroIds) global().property(hero).subHp(kMaxAmount);
    if (Hero* partner = playLayer_->room().partner()) {
        partner->updateState(HeroState::Dead);
        partner->setAiEnabled(false);
    }
}

void GameScene::gameWin() {
    if (find(Slot::Victory)) return;
    // The banner plays on under a window, and a hero may still fall while it does.
    gameResume();
    if (auto* offer = global().hud->child<PurchaseDialog>(PurchaseDialog::kTag)) offer->close();
    if (Node* revive = find(Slot::Revive)) revive->removeFromParent();
    playLayer_->room().hero().setPause();
    put(Slot::Victory, make<GameWinLayer>());
    global().hud->removeKey();
}

void GameScene::setGameKeyState() {
    // The old HUD goes first, since a slot holds one layer and `find` looks it up by tag.
    removeChild(static_cast<int>(Slot::Hud));
    put(Slot::Hud, make<GameControlUILayer>());
}

void GameScene::initScreenShake() {
    // A shake in progress is not restarted; any other action running on the scene holds it off
    // too.
    if (hasActions()) return;
    // Goes to 5, to -5 and back to 0 in 0.15 seconds. The targets are absolute, so the scene is
    // expected to rest at the origin.
    run(act::sequence({act::moveTo(kShakeSeconds, {0, kShakeHeight}), act::moveTo(kShakeSeconds, {0, -kShakeHeight}),
                       act::moveTo(kShakeSeconds, {}), act::call([this] { setPosition({}); })}));
}

void GameScene::initScreenWhiteblink() {
    // The flash takes 1.4 seconds in total, and calls made during that time are ignored.
    if (find(Slot::WhiteFlash)) return;
    put(Slot::WhiteFlash, make<ColorLayer>(kWhite, 0))
        .run(act::sequence({act::fadeTo(0.5f, 200), act::fadeOut(0.5f), act::fadeTo(0.1f, 50), act::fadeTo(0.1f, 100),
                            act::fadeOut(0.2f), act::removeSelf()}));
}

void GameScene::appendHeroBunshinLayer() {
    put(Slot::TransformBack, make<HeroBunshinBackgroundLayer>()).setCascading(true);
    put(Slot::TransformFront, make<HeroBunshinForegroundLayer>()).setCascading(true);
}

void GameScene::removeHeroBunshinLayer() {
    for (const Slot slot : {Slot::TransformBack, Slot::TransformFront}) {
        Node* const layer = find(slot);
        // A layer may be absent, so removing without a transformation does nothing.
        if (!layer) continue;
        // It gives up its slot at once, so that a new transformation during the fade gets layers of its own.
        layer->setTag(kNoTag);
        layer->run(act::sequence({act::fadeOut(kTransformFadeSeconds), act::removeSelf()}));
    }
}

}  // namespace velmora
