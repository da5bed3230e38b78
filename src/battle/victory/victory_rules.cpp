/*
 * Works out what a win is worth from the run held in Global, with the battle type deciding most of
 * it. Where payingDungeon() gives null, the spoils are the picked-up gold alone, and chests have a
 * table only in mining. openChest() and concludeVictory() change the save, each under a SaveBatch
 * opened first, while starsForClear(), spoilsOfRun() and chestPrice() only read.
 */
#include "battle/victory/victory_rules.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/save/save_batch.h"
#include "data/services.h"

namespace velmora {
namespace {

constexpr int kThreeStarSeconds = 90;
constexpr int kTwoStarSeconds = 120;

// The leading 0 keeps the first chest free even without a star.
constexpr std::array kChestPrices{0, 10, 50, 200};

/// By difficulty, and then by the order of opening whatever the chest.
constexpr std::array<std::array<int, 4>, 3> kMiningChestTables{
    {{18, 18, 19, 120}, {18, 19, 20, 120}, {19, 20, 20, 120}}};

/// A stage whose clear sends the player to the town for the tutorial's next lesson.
struct HandOver {
    TutorialStep from;
    int area;
    int stage;
    TutorialStep to;
};

constexpr HandOver kHandOvers[] = {
    {TutorialStep::ClearThirdStage, 1, 3, TutorialStep::OpenMenuForMissions},
    {TutorialStep::ClearFourthStage, 1, 4, TutorialStep::OpenMining},
    {TutorialStep::ClearDesertFirstStage, 2, 1, TutorialStep::OpenArena},
    {TutorialStep::ClearDesertSecondStage, 2, 2, TutorialStep::ClearDesert},
    {TutorialStep::ClearDesert, 2, 5, TutorialStep::OpenChallenge},
};

/// Null in the battles whose dungeon pays no reward and fills no chest.
const Dungeons* payingDungeon() {
    const Global& game = global();
    const bool pays = game.battleType == BattleType::Dungeon || game.battleType == BattleType::BossRush;
    return pays && game.run.dungeons ? &*game.run.dungeons : nullptr;
}

// Applies the weapon's percentage in whole numbers, rounding down, and the item factor after it.
// 105 with a value of 15 gives 105 * 115 / 100 = 120, and a factor of 1.5 makes that 180. The
// amount is 64-bit so that the product has room before it is narrowed to int.
int withBonuses(long long amount, EquipEffect weaponEffect, float itemFactor) {
    const Equip* weapon = global().playedProperty().getEquip(EquipSlot::Weapon);
    if (weapon && weapon->getEffectID() == weaponEffect) amount = amount * (100 + weapon->getEffectValue()) / 100;
    return saturate(static_cast<long long>(static_cast<float>(amount) * itemFactor));
}

int chestTable(ChestKind kind, int openedBefore) {
    if (global().battleType == BattleType::Mining) {
        const auto& tables = kMiningChestTables[indexOf(global().stage.difficulty)];
        // On the first difficulty, the first two chests draw from 18, the third from 19 and the
        // fourth from 120. A higher count stays at the last entry.
        return tables[std::min<std::size_t>(openedBefore, tables.size() - 1)];
    }
    return payingDungeon() ? payingDungeon()->getDropID(static_cast<int>(kind)) : 0;
}

const HandOver* dueHandOver() {
    const StageId& won = global().stage;
    const auto isDue = [&](const HandOver& h) {
        // Step and stage must both match, so clearing the same stage at another step gives null.
        return tutorialAt(h.from) && won.area == h.area && won.stage == h.stage;
    };
    const auto found = std::ranges::find_if(kHandOvers, isDue);
    return found == std::end(kHandOvers) ? nullptr : found;
}

}  // namespace

int starsForClear(int heroStars) {
    const int seconds = global().challengeSeconds;
    switch (global().battleType) {
        case BattleType::Dungeon:
        case BattleType::Mining: return heroStars;
        // Both limits are inclusive: 90 seconds give three stars, 91 to 120 give two, and a slower
        // clear still gives one.
        case BattleType::BossRush: return seconds <= kThreeStarSeconds ? 3 : seconds <= kTwoStarSeconds ? 2 : 1;
        default: return 0;
    }
}

Spoils spoilsOfRun() {
    const Global& game = global();
    const Dungeons* dungeon = payingDungeon();
    const long long gold = dungeon ? dungeon->record().rewardGold : 0;
    const long long exp = dungeon ? dungeon->record().rewardExp : 0;
    // The picked-up gold joins before the bonuses, so weapon and items raise it even where no
    // dungeon pays.
    return {.gold = withBonuses(gold + game.run.goldGained, EquipEffect::ClearGold, game.goldFactor),
            .exp = withBonuses(exp, EquipEffect::ClearExp, game.expFactor)};
}

int chestPrice(ChestKind kind, int stars) {
    // With two stars, kinds 0 and 1 are free and kind 2 costs 50. Diamond is 3, so three stars do
    // not free it.
    return static_cast<int>(kind) < stars ? 0 : kChestPrices[indexOf(kind)];
}

std::optional<Drop> openChest(ChestKind kind, int stars, int openedBefore) {
    const SaveBatch batch;
    const int price = chestPrice(kind, stars);
    const auto prize = Drop::rollUntilWon(chestTable(kind, openedBefore));
    // The roll comes before the payment: with no prize, spend() is not reached and no diamonds go.
    if (!prize || !gameData().spend(Currency::Diamond, price)) return std::nullopt;
    if (price > 0) analytics().buy("xiangzi", 1, price);
    ownedGoods().grant(prize->goods());
    return prize;
}

Destination concludeVictory(int stars) {
    const SaveBatch batch;
    const BattleType type = global().battleType;
    // Only these two battle types can lead back to the map, and only past SwitchHero. A win that
    // is due for a hand-over goes to the town all the same.
    const bool cameFromMap =
        (type == BattleType::Dungeon || type == BattleType::Tutorial) && tutorialStep() > TutorialStep::SwitchHero;
    // Asked first, since recording an area's last stage moves the current stage on.
    const HandOver* handOver = cameFromMap ? dueHandOver() : nullptr;
    if (handOver) saveTutorialStep(handOver->to);
    // A tutorial battle may hand over, but it records no stars.
    if (type == BattleType::Dungeon) world_progress::recordVictory(stars);
    return cameFromMap && !handOver ? Destination::WorldMap : Destination::Town;
}

}  // namespace velmora
