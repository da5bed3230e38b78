#pragma once

#include <optional>

#include "autoplay/driver/bot.h"
#include "autoplay/driver/bot/controls.h"

namespace velmora {

class GameLayer;

/// The bot within one room: whom it goes for, by which way, and with which blow.
class Fighter {
public:
    Fighter(GameLayer& layer, Controls& controls, const Tactics& tactics, RunReport& report);

    /// One decision of the fight.
    void fight();
    /// One decision after it: opens the box, then takes the exit.
    void moveOn();
    /// One decision on the way to a map point. Says whether the hero is there.
    bool travelTo(Vec2 point);

private:
    struct Target {
        const Node* node = nullptr;
        Rect body;
        bool flies = false;
    };

    std::optional<Target> chooseTarget();
    /// Heads for the target, and says whether it is within reach.
    bool closeIn(const Target& target);
    bool isLevelWith(const Rect& body) const;
    Facing sideOf(const Rect& body) const;
    void changeFloor(Vec2 goal);
    bool walkTo(float x);
    bool takePassage(int tag);

    bool drinkPotion();
    bool castSkill(const Target& target);
    bool strike(const Target& target);
    bool isWorthCasting(int skill) const;

    GameLayer& layer_;
    Hero& hero_;
    Controls& controls_;
    const Tactics& tactics_;
    RunReport& report_;
    int nextSkill_;
    /// Weak, since a new enemy may be born where the last one was.
    Weak<const Node> lastTarget_;
    float nextSkillTime_ = 0;
    float nextStrikeTime_ = 0;
    int strikes_ = 0;
    bool soughtBox_ = false;
};

}  // namespace velmora
