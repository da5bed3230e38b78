#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace velmora {

class Node;
class Widget;
enum class ExitType;

/// The arrows over a hero who stands at the room's exit or at a ladder, and the invisible buttons that take the way.
/// Every call may be repeated.
class Passages {
public:
    /// `admits` is asked at each touch.
    Passages(Node& hud, std::function<bool()> admits) : hud_(hud), admits_(std::move(admits)) {}

    void show(ExitType type, int number, Vec2 point);
    void move(ExitType type, int number, Vec2 point);
    void hide(ExitType type, int number);

private:
    void take(ExitType type, int number);
    void leaveRoom();

    Node& hud_;
    std::function<bool()> admits_;
    bool exitTaken_ = false;
};

}  // namespace velmora
