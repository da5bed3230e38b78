#pragma once

#include <string>
#include <string_view>

/// One piece of music and any number of effects, by asset name. Until a host opens the device, or if there is none,
/// everything works in silence, and the device plays the music and effects asked for before it opened; a missing file
/// is an error either way.
namespace velmora::audio {

/// Whether `open` would not wait for the mixer's library, which the first question starts loading on a worker thread.
bool isReadyToOpen();
/// False if there is no sound device, or no mixer.
bool open();
void close();

void preloadMusic(std::string_view name);
/// Replaces the current music and starts from the beginning, unpaused.
void playMusic(std::string_view name, bool loop = true);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// Empty once the music is stopped.
const std::string& currentMusic();
bool isMusicPlaying();

void preloadEffect(std::string_view name);
void playEffect(std::string_view name);
/// Pauses the effects that are sounding; later ones play as usual.
void pauseEffects();
void resumeEffects();
void stopEffects();
/// How often the effect has been played.
int timesPlayed(std::string_view name);

}  // namespace velmora::audio
