#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/phases/process_state.h"
#include "engine/scene/node.h"

namespace velmora {

class Camera;
class GameLayer;
class GameScene;

/// The windows, by their layouts, that can come up in the room being played before its end: a boss's card, the
/// tutorial's stories and lessons, and the story that opens the second stage.
std::vector<std::string_view> windowsOfTheRoom();

/// Leads a room from the heroes' walk-in through its intro and its fight to the exit or the victory, and tells the
/// camera what to look at on the way.
class PhaseMachine {
public:
    PhaseMachine(GameScene& scene, GameLayer& layer, Camera& camera) : scene_(scene), layer_(layer), camera_(camera) {}

    void walkIn();
    /// Once a step.
    void update();

private:
    void introduceRoom();
    void startTour();
    void startFight();
    void finishRoom();
    void finishBossRoom();
    void revealExit();
    void announceVictory();

    void tour();
    void returnFromTour();
    void fight();
    void followHero();
    void returnToHero();
    bool interruptFight();
    void checkTutorialEnd();

    /// Whether the phase has lasted that long.
    bool lasted(std::uint32_t millis) const;

    GameScene& scene_;
    GameLayer& layer_;
    Camera& camera_;
    /// The intro's camera tour has begun. Under the opening banner the intro phase has, but the tour has not.
    bool touring_ = false;
    Weak<Node> bossCard_;
};

}  // namespace velmora
