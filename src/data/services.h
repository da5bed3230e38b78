#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/types.h"

// What the lower layers need from the host and from the layers above. Each interface works as it stands, by logging the
// call; whoever can do better installs a subclass.

namespace velmora {

/// What the host decides before the game starts.
struct Settings {
    std::string analyticsKey;
    std::string gameServer;     ///< Base address, without a final slash.
    std::string accountServer;  ///< Likewise.
    bool syncSaves = true;      ///< Whether a save waits for the disk. Only a host that plays scripts turns it off.
};

/// The device that the game runs on.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual int getSimtype();
    virtual void setUserid(const std::string& accountId);
    virtual void showAD();
    virtual void showBanner();
    virtual void closeBanner();
};

/// Reports how the game is played.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view applicationKey, std::string_view channel);
    virtual void enterBackground();
    virtual void enterForeground();

    virtual void startLevel(const StageId& stage);
    virtual void finishLevel(const StageId& stage);
    virtual void failLevel(const StageId& stage);
    virtual void setUserLevel(int level);

    virtual void buy(std::string_view item, int amount, double price);
    virtual void use(std::string_view item, int amount, double price);
    virtual void bonus(std::string_view item, int amount, double price, int source);
    virtual void bonus(double coins, int source);

    /// "stage232" for area 2, stage 3, hard.
    static std::string levelName(const StageId& stage);
};

/// The ways out of a battle, and what follows a story outside one.
class SceneFlow {
public:
    virtual ~SceneFlow() = default;

    /// Fades into the town in half a second.
    virtual void goToTown(TownMode mode);
    /// Fades into the world map in half a second.
    virtual void goToWorldMap();
    /// Passes through the relay and loading scenes into the room that `Global::run` now names.
    virtual void goToNextRoom();
    /// Lets the town or the world map carry on after story 4, 5 or 7.
    virtual void storyClosed(int plot);
    /// Sends the score and time of `Global::survival` to the game server.
    virtual void uploadSurvivalScore();
};

Settings& settings();
HostBridge& hostBridge();
Analytics& analytics();
SceneFlow& sceneFlow();

void install(std::unique_ptr<HostBridge> service);
void install(std::unique_ptr<Analytics> service);
void install(std::unique_ptr<SceneFlow> service);

}  // namespace velmora
