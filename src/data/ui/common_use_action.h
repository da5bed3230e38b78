#pragma once

#include <functional>

#include "engine/scene/node.h"

// The animations that give every button and window the same feel. `baseScale` is the node's scale at rest.

namespace velmora {

inline constexpr float kButtonActionSeconds = 0.25f;

void buttonBeganAction(Node& button, float baseScale, std::function<void()> then = {});
/// For a release and for a cancelled press alike.
void buttonEndedAction(Node& button, float baseScale, std::function<void()> then = {});

void openWindowTrembleAction(Node& window, float baseScale, std::function<void()> then = {});
void closeWindowTrembleAction(Node& window, float baseScale, std::function<void()> then = {});
/// A short swell, then the window shrinks away as it fades.
void closeWindowShrinkAction(Node& window, float baseScale, std::function<void()> then = {});
inline constexpr float kCloseShrinkSeconds = 0.2f;

}  // namespace velmora
