/*
 * Checks that the audio functions keep requests made while no device is open, carry them out once
 * one opens, and log an error naming a file they cannot play. The tests pick SDL's driver through
 * the environment before they call open().
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "support/errors.h"
#include "support/folders.h"
#include "support/sound.h"

namespace velmora {
namespace {

TEST(Audio, WithNoDeviceItKeepsTrackAndStillReportsMissingFiles) {
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_FALSE(audio::open());
    writeAsset("tune.mp3", "");
    audio::playMusic("tune.mp3");
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    // Pausing leaves the track current, so asking for it by that name makes it count as playing
    // again, even without a device.
    audio::playMusic(audio::currentMusic());
    EXPECT_TRUE(audio::isMusicPlaying());

    audio::playEffect("absent.mp3");
    EXPECT_TRUE(loggedError("absent.mp3"));
    audio::playMusic("lost.mp3");
    EXPECT_TRUE(loggedError("lost.mp3"));
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST(Audio, WhatIsAskedForBeforeTheDeviceOpensPlaysOnceItDoes) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio::preloadEffect("80.mp3");
    audio::playMusic("01.mp3");
    audio::pauseMusic();
    ASSERT_TRUE(audio::open());
    // Music paused before open() reaches the device still paused, not dropped or sounding.
    EXPECT_TRUE(playingOnTheDevice().music);
    EXPECT_TRUE(playingOnTheDevice().musicPaused);
    audio::playEffect("80.mp3");
    EXPECT_EQ(playingOnTheDevice().effects, 1);
    audio::close();
}

TEST(Audio, AMalformedSoundIsAnErrorThatNamesIt) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio::open());
    writeAsset("noise.mp3", "This is no sound at all.");
    audio::playEffect("noise.mp3");
    EXPECT_TRUE(loggedError("noise.mp3"));
    audio::playMusic("noise.mp3");
    EXPECT_TRUE(loggedError("noise.mp3"));
    audio::close();
}

}  // namespace
}  // namespace velmora
