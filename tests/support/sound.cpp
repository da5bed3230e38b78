/*
 * Reads the mixer's state only once its library has settled, and reports the silent defaults
 * before that or when there is no mixer.
 */
#include "support/sound.h"

#include "engine/audio/mixer_library.h"

namespace velmora {

constexpr int kEveryChannel = -1;

Playing playingOnTheDevice() {
    const MixerFunctions* mix = mixerLibrary.isSettled() ? mixerLibrary.get() : nullptr;
    if (!mix) return {};
    return {.music = mix->PlayingMusic() != 0,
            .musicPaused = mix->PausedMusic() != 0,
            .effects = mix->Playing(kEveryChannel)};
}

}  // namespace velmora
