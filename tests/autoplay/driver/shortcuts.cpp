/*
 * Skips the playing that a test does not need, by writing a save directly and by opening a battle
 * on a chosen map. A Profile says how far the heroes have come; prepareSave writes it into the
 * save through grow, which also dresses them. A Battle names a type, stage, room and map;
 * enterBattle starts the run and shows its scene, and awaitFight then waits until the intro is
 * over.
 */
#include "autoplay/driver/shortcuts.h"

#include <algorithm>
#include <filesystem>

#include "battle/game_scene.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"
#include "data/startup.h"
#include "engine/core/files.h"

namespace velmora {
namespace {

constexpr int kLastPlot = 7;
constexpr int kOpeningBattlePlot = 3;
constexpr int kSkillLessonsOver = 7;

// The new piece is put on before the old one leaves the bag, so the slot never refers to goods
// already removed. The properties are updated last, before dressFor asks for the capacity again.
void wear(Property& hero, EquipSlot slot, const EquipBase& record) {
    const Equip* old = hero.getEquip(slot);
    hero.updateEquip(slot, ownedGoods().addEquip(record.id));
    if (old) ownedGoods().removeEquip(*old);
    hero.updateHeroProperty();
}

// Goes through the gear from the lowest use level up and stops before the next record once the
// power is reached. The hero may end somewhat above it, or below if the gear runs out. The stable
// sort keeps catalogue order among equal levels.
void dressFor(Property& hero, int power) {
    std::vector<const EquipBase*> gear;
    for (const EquipBase& record : catalogue<EquipBase>().records()) gear.push_back(&record);
    std::ranges::stable_sort(gear, {}, &EquipBase::useLevel);
    for (const EquipBase* record : gear) {
        if (hero.getCapacity() >= power) return;
        for (const EquipSlot slot : kEquipSlots) {
            if (record->type == equipTypeFor(hero.id(), slot)) wear(hero, slot, *record);
        }
    }
}

void grow(HeroId id, const Profile& profile) {
    HeroSave& saved = saveData().heroes[indexOf(id)];
    saved.level = profile.level;
    saved.exp = 0;
    saved.starLevel = profile.stars;
    for (Skill& skill : gameData().skills(id)) {
        // Skills that need a higher level than the profile's keep the level they had.
        if (skill.record().useLevel <= profile.level) skill.setLv(profile.skillLevel);
    }
    global().property(id).updateHeroProperty();
    // Comes after level, stars and skills, since they are to count before gear makes up what is
    // missing.
    dressFor(global().property(id), profile.power);
}

void stock(int itemId, int count) {
    entryFor(saveData().items, itemId).count = count;
}

}  // namespace

Profile Profile::recommendedFor(const StageId& stage) {
    constexpr int kLevelsPerStar = 12;
    constexpr int kLevelsPerSkillLevel = 6;
    loadGame();
    const WorldMapBase* record = catalogue<WorldMapBase>().find(stage);
    if (!record) throw PlayFailure("the world map has no such stage");
    // The divisions drop the remainder. A stage of level 30 gives 1 + 30 / 12 = 3 stars, unless
    // the cap is lower, and skill level 1 + 30 / 6 = 6.
    return {.level = record->level,
            .stars = std::min(1 + record->level / kLevelsPerStar, kMaxStarLevel),
            .skillLevel = 1 + record->level / kLevelsPerSkillLevel,
            .power = record->capacity};
}

void prepareSave(const Profile& profile) {
    loadGame();
    const SaveBatch batch;
    SaveData& save = saveData();
    for (const HeroId id : kHeroIds) grow(id, profile);
    stock(kHpPotionId, profile.potions);
    stock(kMpPotionId, profile.potions);
    save.gold = profile.gold;
    save.diamonds = profile.diamonds;
    save.buttonControls = profile.buttons;
    save.teachingOneEnded = true;
    save.noKeyTeaching = true;
    save.plotIndex = profile.tutorial == TutorialStep::PressAdventure ? kOpeningBattlePlot : kLastPlot;
    save.tutorialStep = static_cast<int>(profile.tutorial);
    save.skillTutorialStep = kSkillLessonsOver;
    if (profile.worldCleared) {
        for (const WorldMapBase& stage : catalogue<WorldMapBase>().records()) {
            *save.stage(stage.id) = {.open = true, .stars = kMaxStageStars};
            // Adds to the count already in the save, so it matches the stages only if none were
            // cleared before.
            ++save.stagesCleared;
        }
    }
    resumeTutorial();
    global().playedHero = profile.hero;
}

std::vector<std::string> roomMapsOfThePack() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(assetFolder())) {
        // Takes the name without folder and extension, which is the form that battleIn reads.
        const std::string name = file.path().stem();
        if (file.path().extension() == ".tmx" && !name.starts_with("map00")) names.push_back(name);
    }
    // A directory is listed in no particular order, so sorting makes the result the same from run
    // to run.
    std::ranges::sort(names);
    return names;
}

Battle battleIn(const std::string& map) {
    // Expects two digits after three letters: "map0203" gives area 2. std::stoi throws if no
    // number stands there.
    const int area = std::stoi(map.substr(3, 2));
    constexpr int kDesert = 2;
    if (area == kMiningArea) return {.type = BattleType::Mining, .stage = {area, 1}, .map = map};
    // The tutorial's own run would stop for its lessons.
    return {.stage = {area == kTutorialArea ? kDesert : area, 1}, .map = map};
}

GameScene& enterBattle(Player& player, const Battle& battle) {
    if (!player.hasLaunched()) player.launch();
    Global& g = global();
    // Survival shares the run of the boss rush. Other types, mining included, use the campaign's.
    const bool isRush = battle.type == BattleType::BossRush || battle.type == BattleType::Survival;
    player.expect(g.prepareRun(isRush ? RunKind::BossRush : RunKind::Campaign, battle.stage), "there is no such run");
    g.run.roomIndex = battle.room;
    // Set only after prepareRun has succeeded, as the dungeons of the run supply the map when none
    // is named.
    g.run.roomMap = battle.map.empty() ? g.run.dungeons->getRoomMap(battle.room) : battle.map;

    const Ref<GameScene> scene = GameScene::createScene(battle.type);
    // Errors logged while the scene was built are reported here, before it is shown.
    player.expectNoErrors();
    return player.show(scene);
}

void awaitFight(Player& player) {
    constexpr float kLongestIntroSeconds = 20;
    player.until(
        "the fight to start",
        [] {
            // Relies on the order of the phases: later ones count as well, so a fight that is over
            // quickly does not stall the wait.
            const auto* scene = Player::currentScene<GameScene>();
            return scene && !director().isFading() && scene->processState() >= ProcessState::Fight;
        },
        kLongestIntroSeconds);
}

}  // namespace velmora
