#pragma once

#include <stdexcept>

namespace velmora {

/// The game cannot start with this asset pack. The message is meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads the catalogues, the save, both heroes and the game state. Later calls do nothing.
/// Throws StartupError, before the save is touched, when a catalogue cannot be used or the save cannot be read.
void loadGame();

}  // namespace velmora
