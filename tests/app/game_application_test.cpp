#include "app/game_application.h"

#include <gtest/gtest.h>

#include "data/global.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/test_host.h"

namespace velmora {
namespace {

TEST(GameApplication, TheDesignSizeFollowsTheScreen) {
    const std::pair<Size, Size> cases[] = {{{800, 480}, {800, 480}},  {{2400, 1080}, {800, 360}},
                                           {{1280, 720}, {800, 450}}, {{1920, 1080}, {800, 449}},
                                           {{1024, 768}, {640, 480}}, {{1280, 1024}, {599, 480}}};
    for (const auto& [screen, design] : cases) EXPECT_EQ(designSizeFor(screen), design) << screen.width;
}

TEST(GameApplication, ComesBackWithMusicOnlyIfSoundIsOnAndSavesAtTheEnd) {
    {
        TestHost host({2400, 1080});
        ASSERT_TRUE(host.launch(std::make_unique<GameApplication>()));
        EXPECT_EQ(global().uiScale, 0.75f);
        audio::playMusic("01.mp3");
        for (bool sound : {true, false}) {
            global().setSoundState(sound);
            host.enterBackground();
            EXPECT_FALSE(audio::isMusicPlaying());
            host.enterForeground();
            EXPECT_EQ(audio::isMusicPlaying(), sound);
        }
    }
    EXPECT_EQ(readJsonAsset(writableFolder() + "myDB.json")["gamedata"]["soundState"], Json(false));
}

TEST(GameApplication, DoesNotStartWithoutItsCatalogues) {
    useScratchAssets();
    EXPECT_FALSE(GameApplication().launch({800, 480}));
    EXPECT_TRUE(loggedError("weaponEffect.json is missing or damaged"));
    EXPECT_FALSE(fileExists(writableFolder() + "myDB.json"));
}

}  // namespace
}  // namespace velmora
