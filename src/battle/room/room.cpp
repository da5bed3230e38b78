/*
 * Builds the room being played and decides when it is cleared. Construction sets out the heroes,
 * the encounter, the boss, the box and the exits, and publishes heroes and boss through global(),
 * where code such as the minions' timer finds them. From then on the step update feeds the
 * encounter and answers the boss's summons, while a separate call takes away the dead and tests
 * for the end of the fight. Once cleared, a room stays cleared.
 */
#include "battle/room/room.h"

#include <algorithm>

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "actors/props/box.h"
#include "actors/props/exit.h"
#include "battle/room/mining_field.h"
#include "battle/room/survival_waves.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr Tile kHeroEnterStart{-5, GameMap::kFloorRow};
constexpr Tile kPartnerEnterStart{-10, GameMap::kFloorRow};
constexpr Tile kBossStart{50, GameMap::kFloorRow};
constexpr int kMostLadders = 3;
constexpr float kGoldItemFactor = 1.5f;
constexpr float kExpItemFactor = 2;

void applyBattleItems() {
    Global& g = global();
    for (const BattleItem item : {BattleItem::Attack, BattleItem::Defence, BattleItem::Life, BattleItem::Mana}) {
        if (g.activeItems[item]) g.playedProperty().boost(item);
    }
    // Both factors are set with or without the item, so that one from an earlier room does not
    // linger.
    g.goldFactor = g.activeItems[BattleItem::Gold] ? kGoldItemFactor : 1;
    g.expFactor = g.activeItems[BattleItem::Experience] ? kExpItemFactor : 1;
}

std::unique_ptr<Encounter> makeEncounter(Node& layer, Spawner& spawner, const GameMap& map, EffectsHub& effects) {
    const BattleType type = global().battleType;
    // Survival and mining are tested first, because currentRoom() is null for them and the test
    // below would give them a plain encounter.
    if (type == BattleType::Survival) return std::make_unique<SurvivalWaves>(layer, spawner, effects);
    if (type == BattleType::Mining) return std::make_unique<MiningField>(spawner, map, global().stage.difficulty);
    if (type == BattleType::BossRush || !currentRoom()) return std::make_unique<Encounter>();
    return std::make_unique<GroupEncounter>(spawner, *currentRoom());
}

}  // namespace

const RoomBase* currentRoom(int ahead) {
    const Run& run = global().run;
    const BattleType type = global().battleType;
    if (!run.dungeons || type == BattleType::Survival || type == BattleType::Mining) return nullptr;
    const int index = run.roomIndex + ahead;
    // In a run of 5 rooms with roomIndex 4, the current room is found, but one ahead gives index 5
    // and null.
    return index < run.dungeons->getMaxRoomCount() ? &run.dungeons->room(index) : nullptr;
}

bool isBossRoom() {
    const RoomBase* room = currentRoom();
    return room && (room->type == RoomType::Boss || room->type == RoomType::HiddenBoss);
}

std::optional<BossSpawn> bossOfTheRoom() {
    if (!isBossRoom()) return std::nullopt;
    const RoomBase& room = *currentRoom();
    if (room.type == RoomType::HiddenBoss) return global().run.dungeons->record().rareBoss;
    if (room.bosses.empty()) return std::nullopt;
    return room.bosses.front();
}

// The minions take a reference to the spawner, so spawner_ must stay declared before minions_.
Room::Room(Node& layer, GameMap& map, EffectsHub& effects)
    : map_(map), spawner_(map, effects), minions_(layer, spawner_, map) {
    placeHeroes();
    global().updateHeroProperties();
    // After the update, so that the boosts act on the updated properties.
    applyBattleItems();
    // The survival and mining encounters spawn monsters from their constructors, so the spawner
    // and the map must be ready by now.
    encounter_ = makeEncounter(layer, spawner_, map, effects);
    placeBoss();
    placeBox();
    placeExits();
}

void Room::placeHeroes() {
    hero_ = make<Hero>(global().playedHero, HeroRole::Player);
    map_.add(hero_, MapZ::kHero).setPosition(map_.positionForTileCoord(kHeroEnterStart));
    if (hasPartner()) {
        partner_ = make<Hero>(global().partnerHero(), HeroRole::Partner);
        map_.add(partner_, MapZ::kPartner).setPosition(map_.positionForTileCoord(kPartnerEnterStart));
    }
    global().hero = hero_;
    // Null without a partner, which also clears the one from the room before.
    global().partner = partner_;
}

void Room::placeBoss() {
    // Cleared first, so that the early returns below leave no boss from an earlier room.
    global().boss = nullptr;
    if (!isBossRoom()) return;
    const std::optional<BossSpawn> spawn = bossOfTheRoom();
    if (!spawn) return logError("A boss room names no boss");
    boss_ = Boss::createBoss(spawn->id, spawn->level);
    global().boss = boss_;
    if (boss_) map_.add(boss_, MapZ::kEnemy).setPosition(map_.positionForTileCoord(kBossStart));
}

void Room::placeBox() {
    Run& run = global().run;
    const bool hasBoxes = global().battleType == BattleType::Dungeon || global().battleType == BattleType::BossRush;
    const auto tile = map_.getLogicPropertyPosition(TileKind::Box);
    if (!tile || run.boxPlaced || !hasBoxes || !run.dungeons) return;

    // Rolled only after the checks above, so a room that cannot hold a box spends no roll.
    const int kind = run.dungeons->rollBoxID();
    const Ref<Box> box = kind == Dungeons::kNoBox ? nullptr : Box::createBox(kind);
    if (!box) return;
    box->initBoxDrop(run.dungeons->getDropID(kind));
    map_.add(box, MapZ::kBox).setPosition(map_.positionForTileCoord(*tile));
    boxes_.push_back(box);
    // Set only once a box stands, so a roll of no box leaves the chance to a later room. The flag
    // belongs to the run and outlives this room.
    run.boxPlaced = true;
}

void Room::placeExits() {
    const auto place = [this](TileKind firstKind, ExitType type, int number) -> Ref<Exit> {
        // Ladder number 2 looks for the kind two after the first, so the ladder kinds must stay
        // consecutive in TileKind. A negative number counts as 0.
        const auto kind = static_cast<TileKind>(indexOf(firstKind) + std::max(number, 0));
        const auto tile = map_.getLogicPropertyPosition(kind);
        if (!tile) return nullptr;
        const auto exit = make<Exit>(type, number);
        map_.add(exit, MapZ::kExit).setPosition(map_.positionForTileCoord(*tile));
        return exit;
    };
    exit_ = place(TileKind::Exit, ExitType::Room, Exit::kNoNumber);
    if (exit_) exit_->setVisible(false);
    for (int number = 0; number < kMostLadders; ++number) {
        // Missing ladders are stored as null, so that an index in either list is the ladder's
        // number, as ladder() expects.
        ladderTops_.push_back(place(TileKind::LadderUp1, ExitType::LadderUp, number));
        ladderFeet_.push_back(place(TileKind::LadderDown1, ExitType::LadderDown, number));
    }
}

int Room::ladderCount() const {
    return static_cast<int>(std::ranges::count_if(ladderTops_, [](const Ref<Exit>& top) { return bool(top); }));
}

Exit* Room::ladder(ExitType end, int number) const {
    if (end == ExitType::Room || number < 0 || number >= kMostLadders) return nullptr;
    return (end == ExitType::LadderUp ? ladderTops_ : ladderFeet_)[number].get();
}

void Room::update() {
    encounter_->topUp();
    if (boss_) minions_.answer(*boss_);
}

bool Room::removeEnemyLogic() {
    // Makes the result true only once, even if the caller goes on asking at each step.
    if (cleared_) return false;
    spawner_.removeDead([this](Enemy& enemy) {
        encounter_->onKill();
        minions_.onRemoved(enemy);
    });
    // The encounter is asked only when the field is empty, and asking can have effects: the
    // survival waves start the next wave and answer false, so the arena is not cleared here.
    cleared_ = boss_ ? removeBeatenBoss() : spawner_.count() == 0 && encounter_->onFieldEmpty();
    if (cleared_) logDebug("敌人死光了");
    return cleared_;
}

bool Room::removeBeatenBoss() {
    if (!boss_->isBeaten()) return false;
    // The dragon's fall ends the fight, whatever outlives it.
    if (!boss_->isDragon() && (spawner_.count() > 0 || !encounter_->onFieldEmpty())) return false;
    spawner_.removeAll();
    // Drops the old encounter, so that update() no longer tops up the field from it. A reference
    // taken earlier from encounter() ends here.
    encounter_ = std::make_unique<Encounter>();
    // The exchanged reference keeps the boss alive until it has left its parent.
    std::exchange(boss_, nullptr)->removeFromParent();
    global().boss = nullptr;
    return true;
}

}  // namespace velmora
