#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "actors/hero/hero.h"
#include "autoplay/driver/player.h"

namespace velmora {

/// The bot's thumbs on the HUD. A wish holds until the next one; a gesture takes a few steps, during which it is busy.
class Controls {
public:
    /// Those of the control mode that is chosen now.
    static std::unique_ptr<Controls> create(Player& player);
    virtual ~Controls() = default;

    virtual void walk(const Hero& hero, Facing toward) = 0;
    virtual void attack(const Hero& hero, Facing toward) = 0;
    /// A special blow, as far as the mode has a gesture for it.
    virtual void strike(Swipe swipe) = 0;
    /// Lets the attack in progress end, and comes to a stand.
    virtual void rest(const Hero& hero) = 0;
    virtual void liftFingers() = 0;

    void tap(const Node& node) { tap(Player::middleOf(node)); }
    void tap(Vec2 point);
    void pause(float seconds);

    bool isBusy() const { return !gesture_.empty(); }
    /// Call before every step.
    void update();

protected:
    explicit Controls(Player& player) : player_(player) {}

    /// Adds one step to the gesture.
    void then(std::function<void()> move) { gesture_.push_back(std::move(move)); }

    Player& player_;

private:
    std::deque<std::function<void()>> gesture_;
};

/// The HUD's widget of that name, or null unless it is shown.
Node* hudButton(std::string_view name);

}  // namespace velmora
