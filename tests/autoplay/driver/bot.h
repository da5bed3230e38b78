#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "autoplay/driver/player.h"

namespace velmora {

class Controls;
class Fighter;
class GameScene;

/// What the bot allows itself.
struct Tactics {
    bool skills = true;
    bool strikes = true;
    /// The HUD drinks them by itself at half HP or MP, whatever this says.
    bool potions = true;
    /// For diamonds, when a kind has run out.
    bool buysPotions = false;
    bool transformation = true;
    bool opensBoxes = true;
    /// How often in a run it gets up again, for free or for diamonds, before it gives up.
    int revives = 0;
};

/// How a run went, so far.
struct RunReport {
    bool won = false;
    /// Game time in the rooms, up to the victory screen or the last defeat.
    float seconds = 0;
    int rooms = 0;
    int hpPotions = 0;
    int mpPotions = 0;
    int deaths = 0;
    int ladders = 0;
    int boxes = 0;
};

/// Plays battles as a decent player would, by touches on the HUD alone, in either control mode and with either hero.
/// It fails its player when a room makes no progress.
class Bot {
public:
    explicit Bot(Player& player, Tactics tactics = {});
    ~Bot();

    /// Lets one step pass. It fights, walks to the exit and takes it, and answers stories
    /// and lessons; on the victory and revive screens and outside battle it only waits.
    void act();
    /// Acts until `done`, and lifts its fingers. `what` completes "waiting for ...".
    void playUntil(std::string_view what, const std::function<bool()>& done, float seconds = 600);
    /// Until the room is cleared, or the victory or the revive screen is up. Says whether the hero still stands.
    bool clearRoom();
    /// Through every room and any revives, until the victory screen or a last defeat is up, or until a long survival
    /// is quit. Says whether it won.
    bool fightRun();
    /// Leaves the battle for the town through the pause window.
    void quitRun();
    /// Goes through the victory screen, or declines the revive, until the next scene takes input.
    void leaveBattle();
    /// `fightRun`, then `leaveBattle`.
    const RunReport& playRun();

    /// Walks and climbs to a map point, without fighting.
    void travelTo(Vec2 point);
    /// Lifts the warrior with his rising cut, by the held combo or a swipe up, and calls `aloft` on every step until
    /// he is on his feet again: once with `apex` set, at the top. Says whether he rose at all.
    bool uppercut(const std::function<void(bool apex)>& aloft);
    /// From buttons to the pad or back, in the pause window.
    void switchControls();
    void liftFingers();

    const RunReport& report() const { return report_; }

private:
    void enterRoom(GameScene& scene);
    void decide(GameScene& scene);
    bool answerWindow(GameScene& scene);
    void keepBooks(GameScene& scene);
    void expectProgress(GameScene& scene);
    bool revive();

    Player& player_;
    Tactics tactics_;
    RunReport report_;
    Weak<GameScene> scene_;
    Weak<Node> hud_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Fighter> fighter_;
    std::optional<Vec2> errand_;
    std::array<int, 2> potions_{};
    long long foeHp_ = 0;
    float progressTime_ = 0;
};

}  // namespace velmora
