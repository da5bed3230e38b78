#pragma once

#include <optional>

#include "data/progress/tutorial.h"
#include "data/types.h"

namespace velmora {

// What the tutorial lets the player touch outside the windows that it leads into.

/// The stage whose flag the tutorial waits for, if it does and that stage is open.
std::optional<StageId> tutorialFlag();

/// Whether the tutorial is at a step from `first` to `last`, and so holds the player to its path. It lets go for as
/// long as it needs a stage that a defeat has left closed.
bool tutorialLeads(TutorialStep first, TutorialStep last);

}  // namespace velmora
