/*
 * Provides the small game that the data tests run on: a handful of catalogue rows, helpers that
 * write and read the save file, and a way to run code in a forked process. writeSmallPack has to
 * come before a load that should see these rows, and loadSmallGame does both in that order. The
 * forked process shares the disk with its parent but not its memory, so a test can load the game
 * repeatedly from unchanged globals.
 */
#include "data/small_pack.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "data/save/save_format.h"
#include "data/services.h"
#include "data/startup.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/folders.h"

namespace velmora {
namespace {

// Where a row gives both ends of a value range, the ends are equal, such as 4 to 4, so the range
// holds a single value. Some rows are odd on purpose or repeat a key, such as the two enemies with
// ID 0. Tests also count on what is absent: adding item 4242 or equipment 777 would change what
// the save tests expect.
constexpr std::pair<std::string_view, std::string_view> kFiles[] = {
    {"gameinfo.json", R"({"channel":"test","gameid":7})"},
    {"weaponEffect.json", R"([{"effect":2,"valueMin":9,"valueMax":9,"disc":"no place for a value"},
                              {"effect":2,"valueMin":4,"valueMax":4,"disc":"力量+#"},
                              {"effect":10,"valueMin":30,"valueMax":30,"disc":"暴击+#%"}])"},
    {"equip.json", R"([{"id":10001},{"id":11001,"type":1},{"id":11005,"type":1},
                       {"id":10020,"imageId":19,"useLevel":35,"dmg":10,"pow":25,"effect":1,"minValue":2,"maxValue":2},
                       {"id":20001,"type":10,"effect":10,"def":7}])"},
    {"item.json", R"([{"id":1001,"stock":9},{"id":1002,"stock":9},{"id":1003,"stock":9},{"id":1004,"stock":10},
                      {"id":1008,"stock":99},{"id":1010,"stock":9}])"},
    {"gem.json", R"([{"id":9001,"stock":10,"pow":6}])"},
    {"chip.json",
     R"([{"id":5001,"name":"碎片","stock":10,"tpye":1,"isMake":1,"isReady":"{3,5002,4},{0,10001,1}","dungeon":"{1,2,3}"},
                      {"id":5002,"stock":10,"isMake":0,"isReady":"{3,5001,1}","dungeon":"-1","buyType":5}])"},
    {"drop.json", R"([{"id":1,"drop":"{2,1001,300},{4,100,500}"},{"id":2,"drop":"{2,1001,0}"}])"},
    {"mission.json",
     R"([{"missionId":1,"missionType":0,"screenId":1,"stageId":1,"mode":1,"gainItem":"0","nextMission":2},
                         {"missionId":2,"missionType":0,"screenId":9,"stageId":1,"mode":1},
                         {"missionId":1,"missionType":1,"passNum":99},
                         {"missionId":1,"missionType":1,"passNum":2,"gainItem":"{2, 1001, 3}"},
                         {"missionId":1,"missionType":3},
                         {"missionId":1,"missionType":6,"missionNeed":2}])"},
    {"dungeons.json", R"([{"sceneId":1,"stageId":1,"difficulty":1,"stageType":1,"room":3,"zoom":85,"drop":"{1,2,3,4}",
                           "isBox":"{10,20,30,40}","roomState":"[{a},{b},{c}],[{d}]","roomType":"{0,2}","enemyTotal":"{4,5,6}",
                           "enemyArray":"[{101,3,5},{102,2,5},{-1,0,0}]","boss":"{7,1,9}","rareBoss":"{8,12,99}"}])"},
    {"bossrush.json",
     R"([{"sceneId":1,"stageId":1,"difficulty":1,"room":2,"zoom":100,"isBox":"{20,50,80,100}","roomType":"{2,2}",
                           "roomState":"[a]","bossArray":"[{501,1,4}],[{502,1,6},{503,1,7}]"}])"},
    {"worldmap.json", R"([{"sceneId":1,"stageId":1,"difficulty":1,"reward":"{2,1001},{1,2001},{-1,0}"},
                          {"sceneId":1,"stageId":2,"difficulty":1,"reward":"{-1,0},{2,1001}"}])"},
    {"hero.json", R"([{"id":0,"initHp":100,"hpGrow":20,"initMp":100,"initPow":10,"initDex":8,"initWis":4,"initLuk":3,
                       "powGrow":2.5,"dexGrow":1,"wisGrow":0.5,"lukGrow":1,
                       "skill":"110001:110002:110003:110004:110005:110006:110007:110008:110009:110010:110011:110012"},
                      {"id":1,"initHp":80,"initMp":150,"initWis":25,"skill":"120001:120002"}])"},
    {"enemy.json", R"([{"id":0,"initHp":100,"hpGrow":10,"initAtk":5,"atkGrow":1},{"id":0,"initHp":1}])"},
    {"enemyboss.json", R"([{"id":0,"hpGrow":15000000,"atkGrow":2000000000}])"},
    {"plot.json", R"({"4":[{"icon":3,"name":"啾啾","desc":"出发吧"}]})"},
};

std::string skillCatalogue() {
    Json skills =
        json(R"([{"id":110008,"useLevel":3,"maxLevel":30,"pow":4,"dex":2,"luk":5,"critAdd":40,"disc":"+# +$ #"},
                           {"id":110006,"maxLevel":30,"value1":10,"value2":2,"value3":8,"disc":"#% $s"},
                           {"id":120001,"maxLevel":30,"dmgMod":100,"modGrow":5,"disc":"#%"},
                           {"id":120002,"maxLevel":30}])");
    // Adds a plain row for each of the warrior's twelve skills. 110006 and 110008 therefore occur
    // twice, with their detailed rows first.
    for (int id = 110001; id <= 110012; ++id) skills.push(Json::object({{"id", id}, {"maxLevel", 30}}));
    return skills.dump();
}

}  // namespace

void writeSmallPack() {
    settings().syncSaves = false;
    for (const auto& [name, text] : kFiles) writeAsset(name, text);
    writeAsset("skill.json", skillCatalogue());
}

void loadSmallGame(const std::function<void(Json&, Json&)>& edit) {
    writeSmallPack();
    // Without an edit the disk is left as it is, so a save written by the test beforehand is the
    // one that gets loaded.
    if (edit) {
        Json save = newSave();
        // Both references point into the same document. A new save already holds these objects, so
        // fetching the second one adds nothing that could move the first.
        edit(save.edit("gamedata"), save.edit("property").edit("property1"));
        writeSaveFile(save.dump());
    }
    loadGame();
}

// Meant for text known to be valid: value() throws when parsing failed.
Json json(std::string_view text) {
    return Json::parse(text).value();
}

// Writes a default SaveData into an empty document, so nothing from an earlier file is carried
// over.
Json newSave() {
    Json document;
    writeSave({}, document);
    return document;
}

std::string savePath() {
    return writableFolder() + "myDB.json";
}

void writeSaveFile(std::string_view text) {
    // The stream is a temporary, closed at the end of the statement, so the complete file is there
    // for the next read. Binary mode keeps damaged bytes exactly as given.
    std::ofstream(savePath(), std::ios::binary) << text;
}

Json savedGame() {
    return json(readFile(savePath()).value())["gamedata"];
}

bool inAnotherProcess(const std::function<void()>& launch) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        launch();
        // _exit skips the flushing and the static destructors of a normal exit, so the child's
        // messages are flushed by hand.
        std::fflush(nullptr);
        // The child starts with a copy of the parent's test state, so a failure recorded earlier
        // in the same test makes it report failure too. Logged errors count like failed
        // expectations.
        _exit(testing::Test::HasFailure() || !takeLoggedErrors().empty());
    }
    int status = 0;
    // A child that dies from a signal also leaves a nonzero status, so a crash counts as a
    // failure.
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace velmora
