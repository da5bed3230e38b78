#include "support/sound.h"

#include <SDL_mixer.h>

namespace velmora {

constexpr int kEveryChannel = -1;

Playing playingOnTheDevice() {
    return {
        .music = Mix_PlayingMusic() != 0, .musicPaused = Mix_PausedMusic() != 0, .effects = Mix_Playing(kEveryChannel)};
}

}  // namespace velmora
