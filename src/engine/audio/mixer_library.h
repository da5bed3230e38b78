#pragma once

#include <SDL_mixer.h>

#include "engine/core/shared_library.h"

namespace velmora {

/// What the sound asks of SDL2_mixer.
struct MixerFunctions : FunctionTable {
    using FunctionTable::FunctionTable;

    VELMORA_FUNCTION(Mix_, OpenAudio);
    VELMORA_FUNCTION(Mix_, AllocateChannels);
    VELMORA_FUNCTION(Mix_, CloseAudio);
    VELMORA_FUNCTION(Mix_, Quit);
    VELMORA_FUNCTION(Mix_, LoadWAV);
    VELMORA_FUNCTION(Mix_, FreeChunk);
    VELMORA_FUNCTION(Mix_, LoadMUS);
    VELMORA_FUNCTION(Mix_, FreeMusic);
    VELMORA_FUNCTION(Mix_, PlayMusic);
    VELMORA_FUNCTION(Mix_, PauseMusic);
    VELMORA_FUNCTION(Mix_, ResumeMusic);
    VELMORA_FUNCTION(Mix_, PlayingMusic);
    VELMORA_FUNCTION(Mix_, PausedMusic);
    VELMORA_FUNCTION(Mix_, PlayChannel);
    VELMORA_FUNCTION(Mix_, Pause);
    VELMORA_FUNCTION(Mix_, Resume);
    VELMORA_FUNCTION(Mix_, HaltChannel);
    VELMORA_FUNCTION(Mix_, Playing);
};

/// Opened when the sound device is first opened, or ahead of that on a worker thread.
extern SharedLibrary<MixerFunctions> mixerLibrary;

}  // namespace velmora
