/*
 * Owns the running room and drives it frame by frame: phases first, then scenery, room and camera,
 * and finally the map's position. Two kinds of pause meet here. A window's pause suspends the
 * layer and the map's subtree and sets `gamePaused_`; a skill or hit-stop pauses just the
 * fighters. The resume functions for fighters check the flag, so a hit-stop that ends behind a
 * window wakes nobody.
 */
#include "battle/game_layer.h"

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "actors/props/exit.h"
#include "battle/game_scene.h"
#include "battle/room/survival_waves.h"
#include "battle/scenery/parallax.h"
#include "data/global.h"
#include "data/services.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {

GameLayer& playLayer() {
    return *global().gameLayer;
}

GameLayer::GameLayer(GameScene& scene, const Ref<GameMap>& map)
    : scene_(scene),
      map_(add(map, EffectsHub::kMapZ)),
      camera_(windowSize(), map->size(), global().run.mapZoom),
      effects_(*this, map_, camera_),
      room_(*this, map_, effects_),
      phases_(scene, *this, camera_) {
    // Set after the members are built, so their constructors cannot reach this layer through
    // `playLayer()`.
    global().gameLayer = this;
    map_.setScale(camera_.zoom());
    add(make<ForegroundLayer>(), EffectsHub::kForegroundZ);
    // Everything spawned so far waits for the intro.
    pauseEnemyLogic();
    setUpdating(true);
    hostBridge().showAD();
}

void GameLayer::update(float) {
    phases_.update();
    sceneEffects_.updateSceneEffect(map_);
    if (!gamePaused_) room_.update();
    if (const Boss* boss = room_.boss(); boss && boss->cameraOffset()) {
        camera_.tour(boss->position() + *boss->cameraOffset(), room_.hero().position());
    }
    // Placed last, so that the map shows the offset the camera has after this frame's tour.
    map_.setPosition(camera_.offset());
}

void GameLayer::pauseGame() {
    if (std::exchange(gamePaused_, true)) return;
    setSuspended(true);
    pauseEnemyLogic();
    pauseHeroLogic();
    // Missiles, clones and pick-ups belong to no fighter, and must not act behind a window either.
    holdSubtree(map_);
}

void GameLayer::holdSubtree(Node& node) {
    if (!node.isSuspended()) {
        // Records just the nodes suspended here. One that was already suspended for another reason
        // stays so after `resumeGame`, but its children are still visited.
        node.setSuspended(true);
        held_.emplace_back(&node);
    }
    for (const auto& child : node.children()) holdSubtree(*child);
}

void GameLayer::resumeGame() {
    // Must be cleared before the two resume calls at the end, which return early while it is set.
    gamePaused_ = false;
    setSuspended(false);
    for (const auto& node : std::exchange(held_, {})) {
        // The pointers are weak, as a held node may have been destroyed while the window was open.
        if (node) node->setSuspended(false);
    }
    resumeEnemyLogic();
    resumeHeroLogic();
}

void GameLayer::pauseEnemyLogic() {
    logDebug("暂停");
    for (const auto& enemy : enemies()) {
        if (!enemy->getDead()) enemy->setPause();
    }
    if (Boss* boss = room_.boss(); boss && !boss->getDead()) boss->setPause();
}

void GameLayer::resumeEnemyLogic() {
    // A pause during the intro must not let them loose on heroes who cannot move yet.
    if (gamePaused_ || scene_.processState() < ProcessState::Fight) return;
    logDebug("恢复");
    for (const auto& enemy : enemies()) {
        if (!enemy->getDead()) enemy->setResume();
    }
    if (Boss* boss = room_.boss(); boss && !boss->getDead()) boss->setResume();
}

void GameLayer::pauseHeroLogic() {
    room_.hero().setPause();
    if (room_.partner()) room_.partner()->setPause();
}

void GameLayer::resumeHeroLogic() {
    if (gamePaused_) return;
    room_.hero().setResume();
    if (room_.partner()) room_.partner()->setResume();
}

void GameLayer::createAtSlow() {
    pauseHeroLogic();
    pauseEnemyLogic();
    Armature& moment = add(make<Armature>("at_slow", "Animation1"));
    moment.setAdditive(true);
    // If a window opened meanwhile, both resumes do nothing and `resumeGame` wakes the fighters
    // later.
    moment.onComplete([this, &moment](const std::string&) {
        resumeHeroLogic();
        resumeEnemyLogic();
        moment.removeFromParent();
    });
}

void GameLayer::updateHeroPosition(ExitType end, int ladder) {
    // Without such a ladder the hero stays in place.
    if (const Exit* target = room_.ladder(end, ladder)) room_.hero().setPosition(target->position());
}

void GameLayer::survivalModeNextEnemy() {
    // Does nothing in rooms whose encounter is not `SurvivalWaves`.
    if (auto* waves = dynamic_cast<SurvivalWaves*>(&room_.encounter())) waves->survivalModeNextEnemy();
}

}  // namespace velmora
