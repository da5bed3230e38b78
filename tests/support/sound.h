#pragma once

namespace velmora {

/// What the sound device plays, as the mixer reports it: nothing until the mixer has loaded.
struct Playing {
    bool music = false;
    bool musicPaused = false;
    int effects = 0;
};
Playing playingOnTheDevice();

}  // namespace velmora
