#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/driver/player.h"
#include "data/progress/tutorial.h"
#include "data/types.h"

// The two things that a script may do without touches: start from a prepared save, and enter a room directly.

namespace velmora {

class GameScene;

/// A prepared save. Both heroes are given the same growth.
struct Profile {
    int level = 1;
    int stars = 1;
    /// Of every skill that the level has unlocked.
    int skillLevel = 1;
    /// Each hero wears the weakest gear that brings their battle power to this, or failing that the best.
    int power = 0;
    /// Of each kind.
    int potions = 20;
    int gold = 1000;
    int diamonds = 100;
    /// The partner joins after TutorialStep::PartnerJoins. The opening battle and its stories count as played.
    TutorialStep tutorial = TutorialStep::Finished;
    /// Whether every stage counts as won with three stars.
    bool worldCleared = false;
    HeroId hero = HeroId::Warrior;
    /// On-screen buttons, or else the pad with swipes.
    bool buttons = true;

    /// Heroes who just meet what a stage of the world map recommends.
    static Profile recommendedFor(const StageId& stage);
};

/// Loads the game and makes its save that of `profile`. Call it before the launch, or between battles.
void prepareSave(const Profile& profile);

/// A room of a run. Mining and the tutorial have the areas kMiningArea and kTutorialArea.
struct Battle {
    BattleType type = BattleType::Dungeon;
    StageId stage;
    int room = 0;
    /// In place of the one that the room would draw.
    std::string map;
};

/// The names of the pack's room maps, in order, all but the town's.
std::vector<std::string> roomMapsOfThePack();
/// A first room with that map, in a run of its area.
Battle battleIn(const std::string& map);

/// Launches the game if need be and shows the room, with the heroes about to walk in.
GameScene& enterBattle(Player& player, const Battle& battle);
/// Steps until the heroes have walked in and the room's intro is over.
void awaitFight(Player& player);

}  // namespace velmora
