#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/attributes/property.h"
#include "data/goods/drop.h"
#include "data/progress/dungeons.h"
#include "data/types.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace velmora {

class Boss;
class GameControlUILayer;
class GameLayer;
class GameMap;
class GameScene;
class GameWinLayer;
class Hero;
class HomeCityScene;

/// One pass through a dungeon, from its first room to the victory screen.
struct Run {
    std::optional<Dungeons> dungeons;
    float mapZoom = 1.0f;
    int roomIndex = 0;
    int roomCount = 0;
    std::string roomMap;
    bool boxPlaced = false;

    /// The rolls that were won; the victory screen grants them.
    std::vector<Drop> drops;
    int hpLost = 0;
    int goldGained = 0;
    int boxesGained = 0;
    /// The HUD's counts lag behind until a pick-up has flown to its icon.
    int goldShown = 0;
    int boxesShown = 0;
};

/// The arena's running figures. Times are in seconds.
struct Survival {
    int wave = 0;
    int countdown = 0;
    int liveTime = 0;
    int score = 0;
};

/// One flag for each pre-battle item.
struct BattleItems {
    std::array<bool, kBattleItemCount> flags{};

    bool& operator[](BattleItem item) { return flags[indexOf(item)]; }
    bool operator[](BattleItem item) const { return flags[indexOf(item)]; }
};

/// The blackboard through which scenes, windows and combatants find each other and hand over a battle's parameters.
class Global {
public:
    static Global& getInstance();

    // The live objects. Each enters itself here, and turns null by itself when it dies.
    Weak<HomeCityScene> townScene;
    Weak<GameScene> gameScene;
    Weak<GameLayer> gameLayer;
    Weak<GameControlUILayer> hud;
    Weak<GameWinLayer> winLayer;
    Weak<GameMap> map;
    Weak<Hero> hero;
    Weak<Hero> partner;
    Weak<Boss> boss;

    float uiScale = 1.0f;
    bool night = false;
    std::string channel;
    int gameId = 0;

    HeroId playedHero = HeroId::Warrior;
    HeroId panelHero = HeroId::Warrior;  ///< The one that the hero panel shows.
    bool defeatWindowOpen = false;
    bool reviveDiscount = false;

    BattleType battleType = BattleType::None;
    StageId stage;  ///< Chosen or being played. `world_progress` also remembers its area and difficulty in the save.
    int stageType = 0;
    Run run;
    Survival survival;
    int challengeSeconds = 0;

    BattleItems chosenItems;
    BattleItems activeItems;
    float goldFactor = 1.0f;
    float expFactor = 1.0f;

    float frameTime = 1.0f / 60;
    int weatherLevel = 0;
    int skillPage = 0;
    Vec2 hudGoldPosition;
    Vec2 hudBoxPosition;

    Property& property(HeroId id) { return properties_[indexOf(id)]; }
    Property& playedProperty() { return property(playedHero); }
    HeroId partnerHero() const { return otherHero(playedHero); }
    /// Recomputes both heroes' attributes, which also refills their HP and MP.
    void updateHeroProperties();

    /// Starts `run` afresh in the first room of a dungeon, with both heroes rested, and makes `id` the current stage.
    /// Refuses, and changes nothing, when the catalogue has no such dungeon.
    [[nodiscard]] bool prepareRun(RunKind kind, const StageId& id);

    bool getSoundState() const;
    /// Pauses or resumes all sound. The next save carries the switch.
    void setSoundState(bool on);
    /// True for on-screen action buttons, false for the pad with swipes.
    bool getKeyState() const;
    void setKeyState(bool buttons);

private:
    Global();

    std::array<Property, kHeroIds.size()> properties_;
};

inline Global& global() {
    return Global::getInstance();
}

}  // namespace velmora
