#include "engine/audio/audio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/workers.h"

namespace velmora {

constinit SharedLibrary<MixerFunctions> mixerLibrary(VELMORA_MIXER_FILE);

namespace audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kAlsaMessageBytes = 512;

// Called once the device is open, and so the library too.
const MixerFunctions& mix() {
    return *mixerLibrary.get();
}

void freeChunk(Mix_Chunk* samples) {
    mix().FreeChunk(samples);
}

void freeMusic(Mix_Music* music) {
    mix().FreeMusic(music);
}

struct Effect {
    Owned<Mix_Chunk, freeChunk> samples;
    bool awaitsDevice = false;  // Its file exists, and is read once there is a device.
    int timesPlayed = 0;
    uint32_t lastPlayedAt = 0;
};

struct Mixer {
    bool hasDevice = false;
    Owned<Mix_Music, freeMusic> music;
    std::string musicName;
    bool musicLoops = false;
    bool musicPaused = false;
    std::map<std::string, Effect, std::less<>> effects;
} mixer;

bool soundExists(std::string_view name) {
    if (assetExists(name)) return true;
    logError("{}: no such sound", name);
    return false;
}

void readSamples(const std::string& name, Effect& effect) {
    effect.awaitsDevice = false;
    effect.samples.reset(mix().LoadWAV(assetPath(name).c_str()));
    if (!effect.samples) logError("{}: {}", name, SDL_GetError());
}

Effect& loadEffect(std::string_view name) {
    if (const auto known = mixer.effects.find(name); known != mixer.effects.end()) return known->second;
    const auto [added, _] = mixer.effects.emplace(name, Effect{.awaitsDevice = soundExists(name)});
    if (added->second.awaitsDevice && mixer.hasDevice) readSamples(added->first, added->second);
    return added->second;
}

void startMusic() {
    if (!mixer.hasDevice) return;
    mixer.music.reset(mix().LoadMUS(assetPath(mixer.musicName).c_str()));
    if (!mixer.music || mix().PlayMusic(mixer.music.get(), mixer.musicLoops ? kForever : 0) != 0) {
        logError("{}: {}", mixer.musicName, SDL_GetError());
    } else if (mixer.musicPaused) {
        mix().PauseMusic();
    }
}

// With no sound card, SDL's search for one through ALSA would write a page of ALSA's complaints to the terminal.
// They go to the debug log, and the terminal gets the one line that matters.
void traceAlsa(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char message[kAlsaMessageBytes];
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    logDebug("ALSA {}:{} ({}): {}{}{}", file, line, function, message, error ? ": " : "",
             error ? snd_strerror(error) : "");
}

}  // namespace

bool isReadyToOpen() {
    static bool asked = false;
    if (!std::exchange(asked, true)) workers::post([] { mixerLibrary.get(); });
    return mixerLibrary.isSettled();
}

bool open() {
    if (!mixerLibrary.get()) {
        logWarn("There is no mixer, so the game is silent");
        return false;
    }
    snd_lib_error_set_handler(traceAlsa);
    mixer.hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      mix().OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (mixer.hasDevice) {
        mix().AllocateChannels(kEffectChannels);
        // A game may ask for its sound before the device is open: the host opens it once the first frame is shown.
        for (auto& [name, effect] : mixer.effects) {
            if (effect.awaitsDevice) readSamples(name, effect);
        }
        if (!mixer.musicName.empty()) startMusic();
    } else {
        logWarn("No sound device, so the game is silent ({})", SDL_GetError());
    }
    return mixer.hasDevice;
}

void close() {
    const bool hadDevice = mixer.hasDevice;
    mixer = {};
    if (hadDevice) {
        mix().CloseAudio();
        mix().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    snd_lib_error_set_handler(nullptr);
}

// Music is streamed from its file, so there is nothing to load ahead.
void preloadMusic(std::string_view name) {
    soundExists(name);
}

void playMusic(std::string_view name, bool loop) {
    std::string next(name);
    stopMusic();
    if (!soundExists(next)) return;
    mixer.musicName = std::move(next);
    mixer.musicLoops = loop;
    startMusic();
}

void pauseMusic() {
    mixer.musicPaused = true;
    if (mixer.music) mix().PauseMusic();
}

void resumeMusic() {
    mixer.musicPaused = false;
    if (mixer.music) mix().ResumeMusic();
}

void stopMusic() {
    mixer.music.reset();
    mixer.musicName.clear();
    mixer.musicPaused = false;
}

const std::string& currentMusic() {
    return mixer.musicName;
}

bool isMusicPlaying() {
    return !mixer.musicName.empty() && !mixer.musicPaused;
}

void preloadEffect(std::string_view name) {
    loadEffect(name);
}

void playEffect(std::string_view name) {
    Effect& effect = loadEffect(name);
    // Copies that start together would only add up to one distorted sound.
    const bool alreadyStarting = effect.timesPlayed > 0 && effect.lastPlayedAt == clockMillis();
    ++effect.timesPlayed;
    effect.lastPlayedAt = clockMillis();
    if (effect.samples && !alreadyStarting) mix().PlayChannel(kAnyChannel, effect.samples.get(), 0);
}

void pauseEffects() {
    if (mixer.hasDevice) mix().Pause(kAnyChannel);
}

void resumeEffects() {
    if (mixer.hasDevice) mix().Resume(kAnyChannel);
}

void stopEffects() {
    if (mixer.hasDevice) mix().HaltChannel(kAnyChannel);
}

int timesPlayed(std::string_view name) {
    const auto effect = mixer.effects.find(name);
    return effect == mixer.effects.end() ? 0 : effect->second.timesPlayed;
}

}  // namespace audio
}  // namespace velmora
