#pragma once

#include <array>
#include <random>

#include "autoplay/driver/player.h"

namespace velmora {

/// Touches the game at random: taps, double taps, holds and drags of up to three fingers at once, mostly on whatever
/// can be touched, and now and then Back, typing and a trip to the background. It has a random source of its own.
class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// Stops early if it has asked the game to quit. No finger stays down.
    void rampage(float seconds);

    /// From `low` to `high`, both included.
    int roll(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    bool chance(int percent) { return roll(1, 100) <= percent; }
    template <class List>
    const auto& pick(const List& list) {
        return list[roll(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    struct Finger {
        Vec2 position;
        Vec2 velocity;
        /// Down for this many steps each time; 0 for an idle finger.
        int holdSteps = 0;
        int presses = 0;
        int step = 0;
    };

    void startGesture();
    void put(const Finger& gesture);
    void moveFingers();
    void liftFingers();
    void goToBackground();
    void type();
    void fightForAWhile();
    Vec2 anywhere();
    Vec2 aim();

    Player& player_;
    std::mt19937 random_;
    std::array<Finger, 3> fingers_;
};

}  // namespace velmora
