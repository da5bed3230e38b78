#pragma once

#include <string>

namespace velmora {

class Node;

/// "01:05" for 65 seconds.
std::string minutesText(int seconds);
/// "01:02:05" for 3725 seconds.
std::string hoursText(int seconds);

/// Runs the boss rush's or the arena's clock in the HUD's clock frame, and hides the frame in any other battle.
void startBattleClock(Node& layout);

}  // namespace velmora
