#include "town/entry/loading.h"
#include "actors/boss/boss.h"
#include "actors/monster/enemy.h"
#include "autoplay/driver/town_fixture.h"
#include "battle/game_scene.h"
#include "battle/room/room.h"
#include "engine/gfx/page.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kDragon = 12;

/// Of all the pictures that an animation shows, how many have their page decoded.
int decodedPicturesOf(std::string_view armature) {
    int decoded = 0;
    eachPictureOf(armature, [&](const Image& image) { decoded += image && image.data()->page->texture(); });
    return decoded;
}

using LoadingTest = TownTest;

TEST_F(LoadingTest, DecodesWhatTheRoomCanShowBeforeItsFightAndNothingMore) {
    host.drawEveryStep();
    makeHeroesStrong();
    enterWorldMap();
    press("flag_1");
    press("StagePanel/Button_1");
    host.tap("ItemShelf/Button_1");
    ASSERT_TRUE(reaches<Loading>());
    ASSERT_TRUE(reaches<GameScene>());
    const int decodes = pageStats().decodes;

    for (const EnemyGroup& group : currentRoom()->enemies) {
        for (const std::string_view armature : Enemy::armaturesOf(group.id)) EXPECT_GT(decodedPicturesOf(armature), 0);
    }
    for (const std::string_view armature : Boss::armaturesOf(kDragon)) EXPECT_EQ(decodedPicturesOf(armature), 0);
    // Its first frames, the monsters' arrival and the fight itself find every page they draw ready.
    host.wait(8);
    EXPECT_EQ(pageStats().decodes, decodes);
}

}  // namespace
}  // namespace velmora
