#pragma once

#include <vector>

#include "battle/camera.h"
#include "battle/effects/effects_hub.h"
#include "battle/phases/phase_machine.h"
#include "battle/room/room.h"
#include "battle/scenery/scene_effects.h"

namespace velmora {

/// The play layer: the room's map with all that is on it, seen through the camera, and the switch that pauses it.
class GameLayer : public Layer {
public:
    GameLayer(GameScene& scene, const Ref<GameMap>& map);

    GameMap& map() const { return map_; }
    const Camera& camera() const { return camera_; }
    EffectsHub& effects() { return effects_; }
    Room& room() { return room_; }
    /// Monsters, ores, rats and minions, the dying among them.
    const std::vector<Ref<Enemy>>& enemies() const { return room_.spawner().enemies(); }

    /// Holds everything on the map, for a window.
    void pauseGame();
    void resumeGame();
    bool isGamePaused() const { return gamePaused_; }

    // For a skill's wind-up and for hit-stops. While the game is paused, only `resumeGame` resumes anyone.
    void pauseEnemyLogic();
    void resumeEnemyLogic();
    void pauseHeroLogic();
    void resumeHeroLogic();
    /// The hit-stop: heroes and enemies stand still for a moment.
    void createAtSlow();

    /// Puts the played hero on that end of a ladder.
    void updateHeroPosition(ExitType end, int ladder);
    /// Ends the arena's current wave.
    void survivalModeNextEnemy();

protected:
    void onEnterTransitionDidFinish() override { phases_.walkIn(); }
    void update(float dt) override;
    void eachOwnPicture(const PictureVisitor& visit) const override { sceneEffects_.eachPicture(visit); }

private:
    void holdSubtree(Node& node);

    GameScene& scene_;
    GameMap& map_;
    Camera camera_;
    EffectsHub effects_;
    Room room_;
    PhaseMachine phases_;
    SceneEffects sceneEffects_;
    std::vector<Weak<Node>> held_;
    bool gamePaused_ = false;
};

/// The play layer of the running battle. Only what lives in a battle may ask.
GameLayer& playLayer();

}  // namespace velmora
