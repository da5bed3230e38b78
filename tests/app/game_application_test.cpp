/*
 * These tests start the application on a test host or by hand and check its design size, its music
 * across background and foreground, its save at the end, and its refusal to start on a damaged
 * pack. The damaged packs are rows of a table, and one parameterized test spoils a single asset
 * for each row before it launches the game.
 */
#include "app/game_application.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "data/global.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/test_host.h"

namespace velmora {
namespace {

TEST(GameApplication, TheDesignSizeFollowsTheScreen) {
    // Screens wider than 800:480 keep the width of 800 and narrower ones the height of 480:
    // 2400x1080 gives 1080 * 800 / 2400 = 360. Exact arithmetic would give 450 for 1920x1080 and
    // 600 for 1280x1024, but the expected sizes are one less.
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
    // The inner scope has destroyed the host by now, and the loop's last pass left the sound off,
    // hence false.
    EXPECT_EQ(readJsonAsset(writableFolder() + "myDB.json")["gamedata"]["soundState"], Json(false));
}

/// A pack that is the game's own but for one file, which `damage` turns into the new text of that file.
struct DamagedPack {
    std::string_view file;
    // When empty, the file is removed instead of rewritten.
    std::function<std::string(Json)> damage;
    // A part of the expected error message, matched as a substring.
    std::string_view named;
};

const DamagedPack kDamagedPacks[] = {
    {"atlas.json", {}, "atlas.json is missing"},
    {"atlas.json", [](Json) { return "{\"pages\": ["; }, "atlas.json: malformed JSON"},
    {"atlas.json", [](Json) { return R"({"pages": {}})"; }, R"(atlas.json: "pages")"},
    {"atlas.json",
     [](Json atlas) {
         atlas.edit("pages").editItems().back().set("file", "pages/none.png");
         return atlas.dump();
     },
     R"(atlas.json, page )"},
    {"weaponEffect.json", {}, "weaponEffect.json is missing"},
    {"hero.json",
     [](Json heroes) {
         heroes.editItems().front().set("initHp", "lots");
         return heroes.dump();
     },
     R"(hero.json, record 1, "initHp": "lots")"},
};

class DamagedPackTest : public testing::TestWithParam<DamagedPack> {};
INSTANTIATE_TEST_SUITE_P(GameApplication, DamagedPackTest, testing::ValuesIn(kDamagedPacks));

TEST_P(DamagedPackTest, StopsTheStartWithOneMessageThatNamesWhatIsWrong) {
    const DamagedPack& pack = GetParam();
    // The original has to be read before the next line overwrites it.
    const Json original = readJsonAsset(pack.file);
    replaceAsset(pack.file, pack.damage ? pack.damage(original) : "");
    if (!pack.damage) std::filesystem::remove(assetPath(pack.file));

    GameApplication game;
    game.prepare({800, 480});
    EXPECT_FALSE(game.launch({800, 480}));
    // ElementsAre with one matcher also fails on a second error, so one fault may not set off a
    // chain of messages.
    EXPECT_THAT(takeLoggedErrors(), testing::ElementsAre(testing::HasSubstr(pack.named)));
    EXPECT_FALSE(fileExists(writableFolder() + "myDB.json"));
}

}  // namespace
}  // namespace velmora
