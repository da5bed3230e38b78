/*
 * Brings the game to a playable state in one call: catalogues first, then checks on the records
 * that a new game depends on, then the save, and last the state built from them. An open database
 * marks the work as done, so a start that failed on a catalogue can be tried again from the
 * beginning.
 */
#include "data/startup.h"

#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/save/data_base.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// Turns a failed load into an exception that carries the loader's own message.
template <class Record>
void loadCatalogue() {
    Catalogue<Record>& loader = Catalogue<Record>::getInstance();
    if (!loader.loadJson()) throw StartupError(loader.failure());
}

// The comma fold loads from left to right, and a throw skips the catalogues after it.
template <class... Records>
void loadCatalogues() {
    (loadCatalogue<Records>(), ...);
}

// Checks the hero's skills as well, so that an id without a record stops the start here instead of
// surfacing in play.
void requireHero(HeroId id) {
    const HeroBase* hero = catalogue<HeroBase>().find(static_cast<int>(id));
    if (!hero) throw StartupError(fmt::format("{} lacks hero {}.", assetPath("hero.json"), static_cast<int>(id)));
    for (int skillId : hero->skillIDArray) {
        if (catalogue<SkillBase>().find(skillId)) continue;
        throw StartupError(fmt::format("{}, \"skill\": skill {} is not in {}", catalogue<HeroBase>().place(*hero),
                                       skillId, assetPath(Catalogue<SkillBase>::fileName())));
    }
}

// A new game begins at the first stage, and a world map without it would show no way on.
void requireFirstStage() {
    // The defaults of StageId are the first stage: area 1, stage 1, normal.
    const StageId first;
    if (catalogue<WorldMapBase>().find(first)) return;
    throw StartupError(fmt::format("{} lacks stage {}-{} in difficulty {}, where a new game begins",
                                   assetPath(Catalogue<WorldMapBase>::fileName()), first.area, first.stage,
                                   static_cast<int>(first.difficulty)));
}

// Only the arena needs these, so the game goes on without them.
void loadGameInfo() {
    // A document that is not an object is only logged, and both fields are assigned all the same.
    const Json info = readJsonAsset("gameinfo.json");
    if (!info.isObject()) logError("gameinfo.json: the channel and the game id are unknown");
    global().channel = info["channel"].asString();
    global().gameId = info["gameid"].asInt();
}

}  // namespace

void loadGame() {
    if (dataBase().isOpen()) return;

    loadCatalogues<WeaponEffectBase, EquipBase, ItemBase, GemBase, ChipBase, MissionBase, SkillBase, DropBase,
                   DungeonsBase, ChallengeDungeonsBase, WorldMapBase, HeroBase, EnemyBase, BossBase, PlotBase>();
    // These checks look records up, so they have to follow the loading above.
    for (HeroId hero : kHeroIds) requireHero(hero);
    requireFirstStage();
    loadGameInfo();

    dataBase().initDB();
    const SaveData& save = saveData();
    // Only area and difficulty come from the save; the stage number within the area is left as it
    // was.
    global().stage.area = save.currentArea;
    global().stage.difficulty = static_cast<Difficulty>(save.currentDifficulty);
    global().setSoundState(save.soundOn);
    for (HeroId hero : kHeroIds) global().property(hero).heroPropertyInit();
    resumeTutorial();
    ownedGoods().load();
    gameData().initVector();
    global().updateHeroProperties();
    dataBase().upDataDB();
}

}  // namespace velmora
