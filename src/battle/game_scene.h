#pragma once

#include <cstdint>
#include <string>

#include "battle/phases/process_state.h"
#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class GameLayer;
class GameMap;

/// One room of a battle: the stack of its layers, its phase, and the windows that open over it.
class GameScene : public Scene {
public:
    /// Builds the room that `Global::run` names. When it cannot, it says so, leaves for the town and gives null.
    static Ref<GameScene> createScene(BattleType type);
    explicit GameScene(const Ref<GameMap>& map);

    GameLayer& playLayer() const { return *playLayer_; }
    /// Where the map's bottom left corner lies in the window; never positive.
    Vec2 viewOffset() const;
    ProcessState processState() const { return processState_; }
    /// The one way the phase changes, whoever changes it: the room's course, its stories, lessons and windows.
    void setProcessState(ProcessState state);
    /// How long the phase has lasted by the game's clock, which runs on during a pause.
    std::uint32_t processStateMillis() const;
    /// Starts the room's music unless it has begun or sound is off.
    void startMusic() const;

    // The opener of a story or of the tutorial window pauses the game first.
    void addPlot(int plot);
    void addTeaching();
    /// Pauses the game under the window that explains the controls.
    void addNoKeyTeaching();
    void gamePause();
    void gameResume();
    void gameFail();
    void gameWin();
    /// The victory or the revive screen is up.
    bool isDecided() const;
    /// Rebuilds the HUD for the control mode that is now chosen.
    void setGameKeyState();

    // A request is dropped while one of its kind runs.
    void initScreenShake();
    void initScreenWhiteblink();

    void appendHeroBunshinLayer();
    void removeHeroBunshinLayer();

protected:
    void onEnterTransitionDidFinish() override;

private:
    enum class Slot;

    template <class T>
    T& put(Slot slot, const Ref<T>& layer);
    Node* find(Slot slot) const;

    ProcessState processState_ = ProcessState::WalkIn;
    std::uint32_t processStateSince_ = 0;
    std::string musicName_;
    GameLayer* playLayer_ = nullptr;
};

}  // namespace velmora
