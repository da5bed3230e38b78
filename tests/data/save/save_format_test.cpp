/*
 * Checks the save file from three sides: the exact text a new game writes, what loading makes of
 * damaged or incomplete files, and what is kept of a file that had to be mended. Most cases write
 * a text to savePath(), load the game and then compare the file, the loaded state and any
 * ".damaged-N" copy beside it. Loads that need untouched globals run through inAnotherProcess, so
 * the disk is the one thing that carries results from such a load back to the test. Tests that
 * count on the name ".damaged-1" delete that copy between rounds, since the number grows while
 * earlier copies exist.
 */
#include "data/save/save_format.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/save/data_base.h"
#include "data/services.h"
#include "data/small_pack.h"
#include "data/startup.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// Joins twelve consecutive IDs, each at level 1: 110001 gives "[110001,1],[110002,1]" and so on up
// to "[110012,1]". The comma is left out while the list is still empty.
std::string skillList(int firstId) {
    std::string list;
    for (int id = firstId; id < firstId + 12; ++id) list += fmt::format("{}[{},1]", list.empty() ? "" : ",", id);
    return list;
}

TEST(SaveFormat, ANewGameIsExactlyThisText) {
    const auto piece = [](int id) {
        return fmt::format(
            R"({{"isVisible":false,"equip_lv":0,"equip_num":1,"ID":{},"markID":0,"effectID":0,"effectValue":0}})", id);
    };
    // Argument 0 holds the four closed stages and argument 1 the first stage of "normal", so
    // area(1) starts with [[1,0],[0,0] and area(0) has five closed stages in each mode.
    const auto area = [](int open) {
        return fmt::format(R"({{"normal":[[{1},0],{0}],"hard":[[0,0],{0}],"hell":[[0,0],{0}]}})",
                           "[0,0],[0,0],[0,0],[0,0]", open);
    };
    const auto hero = [](int weapon) {
        return fmt::format(
            R"({{"equipIDArray":[{},-1,-1],"equipMarkIDArray":[0,-1,-1],"gemIDArray":[-1,-1,-1],)"
            R"("currentStarLevel":1,"currentBadgeLevel":0,"currentLevel":1,"currentExp":0,"currentSkillPoints":0}})",
            weapon);
    };
    // An update that comes before initDB must leave the disk alone; otherwise a half-started
    // program could write a save of a game it has not read yet.
    dataBase().upDataDB();
    EXPECT_FALSE(fileExists(savePath()));
    dataBase().initDB();
    // The comparison is on text, so the order of the keys and the spelling of the numbers count as
    // well as the values. Indices 0 to 7 pick the arguments below, and area(0) is used for three
    // maps.
    EXPECT_EQ(
        readFile(savePath()),
        fmt::format(R"({{"gamedata":{{"playerName":"Player","accountID":0,"currentDiamond":100,"currentGold":1000,)"
                    R"("rebirth":3,"soundState":true,"isOpenKey":true,"isTeachingOneEnd":false,"PlotIndex":1,)"
                    R"("TeachingIndex":1,"SkillIndex":1,"noKeyTeaching":false,"showMissionId":[1,1,1,1,1,1,1,1],)"
                    R"("passNum":0,"consumeDiamond":0,"rechargeDiamond":0,"sword":0,"rod":0,"star":0,"yday":100,)"
                    R"("equipVector":[{0},{1}],"itemVector":[[1001,20],[1002,20],[1008,10],[1010,5]],)"
                    R"("gemVector":[],"chipVector":[],"hero1stSkillVector":[{2}],"hero2ndSkillVector":[{3}],)"
                    R"("WorldMap":{{"currentDifficultyMode":1,"currentSceneID":1,"map1Vector":{4},)"
                    R"("map2Vector":{5},"map3Vector":{5},"map4Vector":{5}}}}},)"
                    R"("property":{{"property1":{6},"property2":{7}}}}})",
                    piece(10001), piece(11001), skillList(110001), skillList(120001), area(1), area(0), hero(10001),
                    hero(11001)));
}

TEST(SaveFormat, MendsWhatItCanAndKeepsWhatItDoesNotKnow) {
    // The pieces probe separate rules. The two pieces 10020 share markID 1, so the second must get
    // another mark, 3. The three entries of item 1004 add up to 0 + 2 + 1 = 3, and -3 of item 1001
    // becomes 0. One gem 9001 is owned but two slots name it, so just one slot may keep it. IDs
    // 777 and 4242 have no row in the small pack, yet they have to survive in the file.
    writeSaveFile(
        R"({"version":2,"gamedata":{"pet":"cat","currentGold":"lots","currentDiamond":1e30,"showMissionId":[4],
        "equipVector":[null,{"ID":10020,"markID":1,"equip_lv":50,"isVisible":false,"dye":3},7,{"ID":10020,"markID":1},{"ID":777}],
        "itemVector":[[1004,0],null,[1001,-3],[1004,2],[4242,6],[1004,1]],"gemVector":[[9001,1,1]],
        "WorldMap":{"currentSceneID":7,"currentDifficultyMode":0,"map2Vector":{"hard":[[1,8]]}}},
        "property":{"property1":{"currentLevel":900,"currentStarLevel":0,"gemIDArray":[9001,9001,0]}}})");
    // Called without an edit, loadSmallGame writes no save of its own, so it loads the text
    // written just above.
    loadSmallGame();

    const Json file = json(*readFile(savePath()));
    const Json& game = file["gamedata"];
    const Json& warrior = file["property"]["property1"];
    // Each pair holds a value of the rewritten file and its expected dump. Numbers beyond a limit
    // end on that limit: level 900 becomes 200, scene 7 becomes 5 and equip_lv 50 becomes 9. Short
    // lists are filled up, so "hard" grows from one stage to five.
    const std::pair<Json, std::string_view> expectations[] = {
        {file["version"], "2"},
        {game["pet"], R"("cat")"},
        {game["currentGold"], "0"},
        {game["currentDiamond"], "999999999"},
        {game["showMissionId"], "[4,0,0,1,0,0,0,0]"},
        {game["equipVector"][0], "null"},
        {game["equipVector"][1]["dye"], "3"},
        {game["equipVector"][1]["equip_lv"], "9"},
        {game["equipVector"][1]["isVisible"], "true"},
        {game["equipVector"][3]["markID"], "3"},
        {game["equipVector"][4]["ID"], "777"},
        {game["itemVector"], "[[1004,3],[1001,0],[4242,6]]"},
        {game["gemVector"], "[[9001,1,0]]"},
        {game["WorldMap"]["currentSceneID"], "5"},
        {game["WorldMap"]["currentDifficultyMode"], "1"},
        {game["WorldMap"]["map2Vector"]["hard"], "[[1,3],[0,0],[0,0],[0,0],[0,0]]"},
        {warrior["currentLevel"], "200"},
        {warrior["currentStarLevel"], "1"},
        {warrior["equipIDArray"], "[-1,-1,-1]"},
        {warrior["gemIDArray"], "[-1,9001,-1]"},
    };
    for (const auto& [actual, expected] : expectations) EXPECT_EQ(actual.dump(), expected);
    // Both pieces 10020 are in play; null, 7 and the unknown 777 stay in the file without becoming
    // equipment.
    EXPECT_EQ(ownedGoods().equipment().size(), 2u);
}

TEST(SaveFormat, EachUnusableFileIsKeptUnderANameOfItsOwn) {
    // An empty file, a missing or mistyped top-level object, a root that is no object, and 100,000
    // open brackets, a depth at which a parser that recurses without a limit can run out of stack.
    const std::string files[] = {"", "{}", "[1]", R"({"gamedata":{},"property":[]})", std::string(100'000, '[')};
    int number = 0;
    for (const std::string& text : files) {
        writeSaveFile(text);
        dataBase().initDB();
        EXPECT_EQ(readFile(savePath()), newSave().dump());
    }
    // The copies are compared after the last file has been handled, which also shows that no later
    // copy overwrote an earlier one. They are numbered from 1 in the order of the files.
    for (const std::string& text : files) EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", savePath(), ++number)), text);
}

// Gathers pointers to the value itself and to everything below it, parents before children. They
// point into the tree, so replacing a value leaves the pointers to its former descendants
// dangling.
void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    for (const auto& member : value.members()) collectValues(*value.find(member.key), values);
    if (!value.isArray()) return;
    for (Json& item : value.editItems()) collectValues(item, values);
}

// Takes its own copy of the save, so each call starts from the same played game and damage does
// not build up from round to round.
std::string damage(Json save) {
    const Json oddities = json(R"([null,true,"x",-1,0,2147483647,-2147483648,1e300,0.5,[],{},[[[]]],9001,10020])");
    const auto pick = [](const auto& list) { return getRandom(0, static_cast<int>(list.size()) - 1); };
    for (int left = getRandom(1, 12); left > 0; --left) {
        // The list is collected anew on each pass, because the previous replacement may have
        // destroyed values that the old pointers referred to, or brought in new ones.
        std::vector<Json*> values;
        collectValues(save, values);
        *values[pick(values)] = oddities[pick(oddities)];
    }
    std::string text = save.dump();
    // Cases 0 to 2 spoil the text itself: cut short, one byte changed, or 50,000 brackets put in.
    // The other draws leave valid JSON with wrong values, so that mending is exercised more often
    // than refusal to parse.
    switch (getRandom(0, 9)) {
        case 0: return text.substr(0, pick(text));
        case 1: return text.replace(pick(text), 1, 1, static_cast<char>(randomBits()));
        case 2: return text.insert(pick(text), 50'000, '[');
        default: return text;
    }
}

void expectAPlayableGame() {
    EXPECT_GE(gameData().getCurrentGold(), 0);
    EXPECT_THAT(tutorialStep(), testing::AllOf(testing::Gt(TutorialStep::None), testing::Le(TutorialStep::Finished)));
    // A negative spare count would mean that more gems are worn than owned.
    for (const Gem& gem : ownedGoods().gems()) EXPECT_GE(gem.spare(), 0);
    for (HeroId id : kHeroIds) {
        Property& hero = global().property(id);
        EXPECT_GT(hero.getCurrentHp(), 0);
        EXPECT_EQ(gameData().skills(id).size(), 12u);
        // The largest amount of experience has to bring a hero from whatever level was loaded to
        // exactly kMaxLevel, without overflowing or overshooting.
        hero.updateExp(kMaxAmount);
        hero.updateStarLevel();
        EXPECT_EQ(hero.getCurrentLevel(), kMaxLevel);
    }
    // The grant comes after the changes to both heroes, so the file is compared with the state in
    // memory after the whole sequence. Reading it back must give an equal SaveData.
    ownedGoods().grant({GoodsType::Equip, kRolledSword, 1});
    EXPECT_EQ(readSave(json(*readFile(savePath()))), saveData());
}

TEST(SaveFormat, AnyDamagedSaveLoadsToAPlayableGame) {
    writeSmallPack();
    // The child plays and writes the save; its globals vanish with it, and the parent takes up the
    // result from the file. The later children therefore fork from a parent that has not loaded a
    // game.
    ASSERT_TRUE(inAnotherProcess([] {
        loadGame();
        ownedGoods().grant({GoodsType::Gem, kRuby, 2});
        ownedGoods().grant({GoodsType::Chip, kShard, 2});
        global().playedProperty().updateGem(0, ownedGoods().findGem(kRuby));
        global().playedProperty().updateEquip(EquipSlot::Weapon, ownedGoods().addEquip(kRolledSword));
    }));
    const Json played = json(*readFile(savePath()));

    // The children inherit this level. An error logged there fails the round, so damage has to be
    // handled without logging at that level.
    setLogLevel(LogLevel::Error);
    const std::string kept = savePath() + ".damaged-1";
    for (int round = 0; round < 300; ++round) {
        // The damage is done in the parent, so the random sequence moves on from round to round;
        // done in a child, its progress would be lost at exit.
        const std::string text = damage(played);
        writeSaveFile(text);
        ASSERT_TRUE(inAnotherProcess([] {
            loadGame();
            expectAPlayableGame();
        })) << text.substr(0, 4000);

        // A usable file may still lose values to mending; then it is kept as well.
        const Json parsed = Json::parse(text).value_or(Json());
        const bool usable = parsed["gamedata"].isObject() && parsed["property"].isObject();
        if (!usable || fileExists(kept)) {
            EXPECT_EQ(readFile(kept), text);
        }
        // Frees the name, so that the next round finds its copy under ".damaged-1" again.
        std::filesystem::remove(kept);
    }
}

// A save of a game with gems, fragments and a rolled weapon worn in its first slot.
std::string playedSave() {
    writeSmallPack();
    // EXPECT_TRUE is used since ASSERT_TRUE returns without a value and would not compile in a
    // function that returns a string.
    EXPECT_TRUE(inAnotherProcess([] {
        loadGame();
        ownedGoods().grant({GoodsType::Gem, kRuby, 2});
        ownedGoods().grant({GoodsType::Chip, kShard, 2});
        // A new game has 1000 gold, so the save holds "currentGold":1234, a text that later tests
        // search for and replace.
        gameData().addGold(234);
        global().playedProperty().updateGem(0, ownedGoods().findGem(kRuby));
        global().playedProperty().updateEquip(EquipSlot::Weapon, ownedGoods().addEquip(kRolledSword));
    }));
    return *readFile(savePath());
}

TEST(SaveFormat, WholeNumbersWrittenWithAFractionReadAsTheSameGame) {
    const std::string played = playedSave();
    // Appends ".0" to digits that stand before a comma or a closing bracket or brace: 10020,
    // becomes 10020.0, and -1] becomes -1.0].
    const std::string asDoubles = std::regex_replace(played, std::regex(R"((-?\d+)(?=[,\]}]))"), "$1.0");
    // Makes sure the expression really changed the file; otherwise the comparison below would hold
    // for two equal texts.
    ASSERT_THAT(asDoubles, HasSubstr(fmt::format(R"("ID":{}.0,"markID":)", kRolledSword)));
    EXPECT_EQ(readSave(json(asDoubles)), readSave(json(played)));

    writeSaveFile(asDoubles);
    ASSERT_TRUE(inAnotherProcess([] {
        loadGame();
        EXPECT_EQ(gameData().getCurrentGold(), 1234);
        // Two pieces of a new game and the added sword.
        EXPECT_EQ(ownedGoods().equipment().size(), 3u);
        const Equip* weapon = global().playedProperty().getEquip(EquipSlot::Weapon);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->getID(), kRolledSword);
        EXPECT_EQ(ownedGoods().findGem(kRuby)->getNum(), 2);
    }));
    EXPECT_FALSE(fileExists(savePath() + ".damaged-1"));
}

TEST(SaveFormat, AFileThatLosesAValueToMendingIsKeptAsItWas) {
    const std::string played = playedSave();
    const std::string sword = fmt::format(R"("ID":{},)", kRolledSword);
    // Each change costs one value: an ID with a real fraction, an ID given as a string, an amount
    // too large to keep, an entry that is no piece, and an item with ID 0.
    const std::pair<std::string, std::string> losses[] = {
        {sword, fmt::format(R"("ID":{}.5,)", kRolledSword)}, {sword, fmt::format(R"("ID":"{}",)", kRolledSword)},
        {"\"currentGold\":1234", "\"currentGold\":1e30"},    {"\"equipVector\":[", "\"equipVector\":[7,"},
        {"\"itemVector\":[", "\"itemVector\":[[0,4],"},
    };
    const std::string kept = savePath() + ".damaged-1";
    for (const auto& [from, to] : losses) {
        SCOPED_TRACE(to);
        std::string text = played;
        // The text must be there, since replace throws when it is given npos as a position.
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), to);
        writeSaveFile(text);
        ASSERT_TRUE(inAnotherProcess([] {
            loadGame();
            gameData().addGold(1);
        }));
        EXPECT_EQ(readFile(kept), text);
        EXPECT_NE(readFile(savePath()), text);
        std::filesystem::remove(kept);
    }

    // The counterpart: the same save without damage must not leave a copy behind.
    writeSaveFile(played);
    ASSERT_TRUE(inAnotherProcess([] { loadGame(); }));
    EXPECT_FALSE(fileExists(kept));
}

TEST(SaveFormat, AMemberThatIsMissingReadsAsZeroFalseOrEmpty) {
    using Check = std::function<bool(const SaveData&)>;
    // A new save has 100 diamonds, 1000 gold and 3 revives, so reading 0 shows that an absent key
    // does not fall back to the values of a new game.
    const std::pair<std::string_view, Check> cases[] = {
        {"currentDiamond", [](const SaveData& save) { return save.diamonds == 0; }},
        {"currentGold", [](const SaveData& save) { return save.gold == 0; }},
        {"rebirth", [](const SaveData& save) { return save.freeRevives == 0; }},
        {"soundState", [](const SaveData& save) { return !save.soundOn; }},
        {"isOpenKey", [](const SaveData& save) { return !save.buttonControls; }},
        {"playerName", [](const SaveData& save) { return save.playerName.empty(); }},
        {"showMissionId",
         [](const SaveData& save) { return save.currentMissions == decltype(save.currentMissions){}; }},
        {"itemVector", [](const SaveData& save) { return save.items.empty(); }},
        // With no pieces, the heroes wear none.
        {"equipVector",
         [](const SaveData& save) { return save.equipment.empty() && save.heroes[0].equipIds[0] == kEmptySlot; }},
        // Steps start at 1, so 0 is brought into range.
        {"TeachingIndex", [](const SaveData& save) { return save.tutorialStep == 1; }},
        // A skill that the save does not mention has the level of a new one.
        {"hero1stSkillVector",
         [](const SaveData& save) {
             return save.heroes[0].skills.size() == 12 && save.heroes[0].skills[11].level == 1;
         }},
    };
    for (const auto& [key, holds] : cases) {
        Json document = newSave();
        document.edit("gamedata").erase(key);
        const auto save = readSave(document);
        ASSERT_TRUE(save);
        EXPECT_TRUE(holds(*save)) << key;
        // Nothing is mended but the weapons that the heroes wear without owning them.
        EXPECT_EQ(rewritingLoses(*save, document), key == "equipVector") << key;
    }
}

// What the reader cannot hold reads as absent; the game goes on with the rest, and the file is kept as it was.
TEST(SaveFormat, AValueThatCannotBeHeldIsLeftOutAndTheFileKept) {
    const std::string played = playedSave();
    // With kMaxDepth brackets the list alone uses up the permitted depth, and the objects around
    // it take it past the limit.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string gold = "\"currentGold\":1234";
    const std::pair<std::string, int> cases[] = {
        {"\"pet\":1e400," + gold, 1234},
        {"\"pet\":" + std::string(400, '9') + "," + gold, 1234},
        {"\"pet\":{\"a\":" + nested(Json::kMaxDepth) + "}," + gold, 1234},
        {"\"currentGold\":1e400", 0},
        {"\"currentGold\":-1e-400", 0},
        {"\"playerName\":\"\\ud800\"," + gold, 1234},
        {"\"playerName\":\"Pl\xE9yer\"," + gold, 1234},
    };
    const std::string kept = savePath() + ".damaged-1";
    for (const auto& [replacement, expectedGold] : cases) {
        SCOPED_TRACE(replacement);
        std::string text = played;
        text.replace(text.find(gold), gold.size(), replacement);
        writeSaveFile(text);
        ASSERT_TRUE(inAnotherProcess([&] {
            loadGame();
            EXPECT_EQ(gameData().getCurrentGold(), expectedGold);
            EXPECT_EQ(ownedGoods().findGem(kRuby)->getNum(), 2);
            gameData().addGold(0);
        }));
        EXPECT_EQ(readFile(kept), text);
        const std::string rewritten = readFile(savePath()).value();
        int dropped = 0;
        EXPECT_TRUE(Json::parseLeniently(rewritten, dropped));
        EXPECT_EQ(dropped, 0) << "the rewritten file holds what cannot be read";
        std::filesystem::remove(kept);
    }
}

// Runs at the most detailed level used here and sends the ID through three routes: a loaded save,
// the host bridge and a file that breaks off after the ID.
TEST(SaveFormat, TheLogNeverShowsTheAccountId) {
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loadSmallGame([](Json& game, Json&) { game.set("accountID", 87654321); });
    gameData().addGold(1);
    hostBridge().setUserid("87654321");
    writeSaveFile(R"({"gamedata":{"accountID":87654321,)");
    dataBase().initDB();
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // Proves that the parse error was logged and captured, so the absence of the ID below is not
    // merely the absence of a log.
    EXPECT_THAT(log, HasSubstr("GetParseError"));
    EXPECT_THAT(log, testing::Not(HasSubstr("87654321")));
}

}  // namespace
}  // namespace velmora
