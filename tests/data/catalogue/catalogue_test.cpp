/*
 * Checks how JSON assets become catalogues of records, and how a launch reports assets it cannot
 * use. List texts with too few values are filled up, whereas a bad member makes loadGame throw a
 * StartupError that names its place. Launches run through inAnotherProcess, so the state that
 * loadGame fills does not reach the next case. The failing ones must also leave the save as it
 * was.
 */
#include "data/catalogue/catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "data/catalogue/list_text.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/small_pack.h"
#include "data/startup.h"
#include "engine/core/files.h"
#include "support/errors.h"
#include "support/folders.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(ListText, ShortAndOddTextsStillGiveValues) {
    using Groups = std::array<std::array<int, 3>, 2>;
    // Braces do not have to match the groups: values are taken in order, and when the text runs
    // out the last one is repeated. "{2,1001}" thus gives 2, 1001, 1001 and then three times 1001.
    const std::pair<std::string_view, Groups> cases[] = {
        {"{2,1001,50},{4,100,30}", {{{2, 1001, 50}, {4, 100, 30}}}},
        {"{ 2, +1001, 3}", {{{2, 1001, 3}, {3, 3, 3}}}},
        {"{2,1001}", {{{2, 1001, 1001}, {1001, 1001, 1001}}}},
        {"-1", {{{-1, -1, -1}, {-1, -1, -1}}}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        ListReader reader(text);
        // A braced list is evaluated from left to right, so the first call surely reads the first
        // group. Ordinary function arguments would not promise that order.
        EXPECT_EQ((Groups{reader.group<3>(), reader.group<3>()}), expected) << text;
    }
    // The second argument fixes the length: a short list repeats its last id and a long one is
    // cut.
    EXPECT_THAT(readIdList("1:2", 4), ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(readIdList("1:2:3", 2), ElementsAre(1, 2));
}

TEST(Catalogue, ReadsGoodsStagesAndStories) {
    loadSmallGame();
    const ChipBase& shard = *catalogue<ChipBase>().find(kShard);
    EXPECT_EQ(shard.category, 1);
    EXPECT_THAT(shard.recipe,
                ElementsAre(GoodsAmount{GoodsType::Chip, 5002, 4}, GoodsAmount{GoodsType::Equip, kSword, 1}));
    // There are three places here, and the third repeats the second.
    EXPECT_THAT(shard.dungeonArray, ElementsAre(StageId{2, 3, Difficulty::Normal}, StageId{3, 3, Difficulty::Hell},
                                                StageId{3, 3, Difficulty::Hell}));
    const ChipBase& plain = *catalogue<ChipBase>().find(5002);
    EXPECT_TRUE(plain.recipe.empty());
    EXPECT_EQ(plain.name, "");
    EXPECT_EQ(plain.buyType, Currency::Diamond);
    EXPECT_EQ(plain.dungeonArray[2].area, GoodsBase::kLotteryArea);

    EXPECT_EQ(getGoodsName(GoodsType::Chip, kShard), "碎片");
    // The name is looked up within the type asked for, so a chip's id gives an empty name among
    // the gems instead of an error.
    EXPECT_EQ(getGoodsName(GoodsType::Gem, kShard), "");
    EXPECT_EQ(catalogue<WorldMapBase>().find(StageId{1, 1})->rewardArray.size(), 2u);
    // A reward of type -1 stays in the list as an entry of its own, so an absent reward need not
    // mean an empty array.
    EXPECT_THAT(catalogue<WorldMapBase>().find(StageId{1, 2})->rewardArray,
                ElementsAre(GoodsAmount{GoodsType(-1), 0, 1}));
    EXPECT_EQ(catalogue<PlotBase>().find(4)->lines.at(0).desc, "出发吧");
}

TEST(Catalogue, ReadsEachRoomOfADungeon) {
    loadSmallGame();
    const RunBase& run = *catalogue<DungeonsBase>().find(StageId{});
    // Stops the test here on a wrong count, because rooms[2] below would otherwise read past the
    // end.
    ASSERT_EQ(run.rooms.size(), 3u);
    EXPECT_FLOAT_EQ(run.zoom, 0.85f);
    EXPECT_EQ(run.rareBoss, (BossSpawn{8, 99}));
    EXPECT_THAT(run.rooms[0].maps, ElementsAre("a", "b", "c"));
    const RoomBase& last = run.rooms[2];
    EXPECT_THAT(last.maps, ElementsAre("d"));
    EXPECT_EQ(last.type, RoomType::Boss);
    EXPECT_EQ(last.maxEnemyCount, 6);
    EXPECT_THAT(last.enemies, ElementsAre(EnemyGroup{101, 3, 5}, EnemyGroup{102, 2, 5}));
    EXPECT_THAT(last.bosses, ElementsAre(BossSpawn{7, 9}));

    const RoomBase& rush = catalogue<ChallengeDungeonsBase>().find(StageId{})->rooms.at(1);
    EXPECT_THAT(rush.maps, ElementsAre("a"));
    EXPECT_THAT(rush.bosses, ElementsAre(BossSpawn{502, 6}, BossSpawn{503, 7}));
}

TEST(Startup, ABrokenCatalogueIsNamedBeforeTheSaveIsTouched) {
    const std::pair<std::string, std::string> cases[] = {
        {"enemyboss.json", "{}"}, {"plot.json", "[]"}, {"gem.json", "[{"},     {"hero.json", "[]"},
        {"skill.json", "[]"},     {"drop.json", ""},   {"worldmap.json", "[]"}};
    // This text is no valid save, so a launch that got as far as the save before checking the
    // catalogues would be likely to change it.
    writeSaveFile("not a save");
    for (const auto& broken : cases) {
        // Writes the whole pack again, which repairs the asset broken by the previous case.
        writeSmallPack();
        writeAsset(broken.first, broken.second);
        // An empty text stands for a file that is absent altogether.
        if (broken.second.empty()) std::filesystem::remove(assetPath(broken.first));
        EXPECT_TRUE(inAnotherProcess(
            [&] { EXPECT_THAT(loadGame, testing::ThrowsMessage<StartupError>(testing::HasSubstr(broken.first))); }));
        EXPECT_EQ(readFile(savePath()), "not a save");
    }
}

TEST(Startup, AValueThatTheGameCannotUseIsNamedByItsFileRecordAndMember) {
    struct Damage {
        std::string_view file;
        // Counted from 0, whereas the messages count from 1: index 0 is named as record 1.
        std::size_t record;
        std::string_view member;  ///< Every member of the record when empty.
        // JSON text, so a string needs its own quotes inside the raw literal.
        std::string_view value;
        std::string_view named;
    };
    // Giving the first worldmap.json row another stage leaves the row readable but stage 1-1
    // absent, so that message names the stage and no record. The value 1e308 cannot fit an int and
    // has to be refused before any conversion.
    const Damage cases[] = {
        {"hero.json", 0, "initHp", R"("lots")", R"(hero.json, record 1, "initHp": "lots" is not a whole)"},
        {"hero.json", 1, "initHp", "0", R"(hero.json, record 2, "initHp": 0 is outside 1 to 99999)"},
        {"hero.json", 0, "skill", R"("110001:9")", R"(hero.json, record 1, "skill": skill 9 is not in)"},
        {"hero.json", 1, "powGrow", "true", R"(hero.json, record 2, "powGrow": true is not a number)"},
        {"enemy.json", 0, "", "null", R"(enemy.json, record 1, "id": null)"},
        {"enemy.json", 1, "eleForce", "100", R"(enemy.json, record 2, "eleForce": 100 is outside)"},
        {"equip.json", 3, "dmg", "[1]", R"(equip.json, record 4, "dmg": [1] is not a whole)"},
        {"skill.json", 2, "cost", "1e308", R"(skill.json, record 3, "cost": 1e308 is not a whole)"},
        {"skill.json", 2, "cost", "1000", R"(skill.json, record 3, "cost": 1000 is outside 0 to 999)"},
        {"gem.json", 0, "grade", "5", R"(gem.json, record 1, "grade": 5 is outside 0 to 4)"},
        {"chip.json", 0, "isReady", "{}", R"(chip.json, record 1, "isReady": {} is not a text)"},
        {"worldmap.json", 0, "stageId", "3", "worldmap.json lacks stage 1-1 in difficulty 1"},
        {"worldmap.json", 1, "difficulty", "4", R"(worldmap.json, record 2, "difficulty": 4 is outside 1 to 3)"},
        {"dungeons.json", 0, "room", "0", R"(dungeons.json, record 1, "room": 0 is outside 1 to 1000)"},
        {"mission.json", 2, "passNum", "2.5", R"(mission.json, record 3, "passNum": 2.5 is not a whole)"},
        {"drop.json", 1, "drop", "7", R"(drop.json, record 2, "drop": 7 is not a text)"},
    };
    writeSaveFile("not a save");
    for (const Damage& damage : cases) {
        writeSmallPack();
        Json rows = json(readFile(assetPath(damage.file)).value());
        Json& row = rows.editItems().at(damage.record);
        if (damage.member.empty()) {
            // The loop walks a copy because it changes the row as it goes.
            const Json original = row;
            for (const Json::Member& member : original.members()) row.set(member.key, Json());
        } else {
            row.set(damage.member, json(damage.value));
        }
        writeAsset(damage.file, rows.dump());
        EXPECT_TRUE(inAnotherProcess([&] {
            EXPECT_THAT(loadGame, testing::ThrowsMessage<StartupError>(testing::HasSubstr(damage.named)));
        })) << damage.named;
        EXPECT_EQ(readFile(savePath()), "not a save");
    }
}

TEST(Startup, TheStateLoadsWithoutGameInfo) {
    // A missing file, a wrong type and a text cut short are all survived: gameinfo.json is
    // optional, unlike the catalogues above.
    for (const std::string_view info : {"", "[]", "{\"channel\":"}) {
        writeSmallPack();
        // Without this the second turn would start from the gold saved by the first, and 1005
        // would no longer be right.
        std::filesystem::remove(savePath());
        writeAsset("gameinfo.json", info);
        if (info.empty()) std::filesystem::remove(assetPath("gameinfo.json"));
        EXPECT_TRUE(inAnotherProcess([] {
            loadGame();
            EXPECT_TRUE(loggedError("gameinfo.json"));
            EXPECT_EQ(global().channel, "");
            gameData().addGold(5);
            EXPECT_EQ(savedGame()["currentGold"].asInt(), 1005);
        })) << info;
    }
}

}  // namespace
}  // namespace velmora
