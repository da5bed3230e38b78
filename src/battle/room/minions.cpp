/*
 * Turns a boss's request into monsters that arrive ahead of it. A request is matched by boss and
 * attack level to a row of the table, which starts a timer on the layer, and each tick brings in
 * one minion while the boss lives and stays at that level. The minions are remembered, so that the
 * boss's count falls only when one of its own leaves the field.
 */
#include "battle/room/minions.h"

#include "actors/boss/boss.h"
#include "actors/monster/enemy.h"
#include "data/global.h"

namespace velmora {

struct Minions::Summons {
    int bossId;
    int attackLevel;
    int kind;
    int count;
    bool airborne;
};

namespace {

// No pair of boss and attack level occurs twice. The answer relies on this, because there is one
// timer name and one counter for all summonses.
constexpr Minions::Summons kSummonses[] = {{4, 2, 16, 1, false}, {5, 2, 16, 1, false}, {5, 3, 16, 2, false},
                                           {5, 4, 26, 2, false}, {7, 2, 17, 1, true},  {8, 2, 17, 1, true},
                                           {8, 3, 17, 2, true},  {8, 4, 27, 2, true}};
constexpr std::string_view kTimer = "summons";
constexpr float kSingleDelay = 0.2f;
constexpr float kPairInterval = 1;
constexpr int kLevel = 1;
constexpr int kColumnsAhead = 10;
constexpr int kRowsAbove = 2;
constexpr float kSlide = 100;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

std::vector<int> Minions::kindsCalledBy(int bossId) {
    std::vector<int> kinds;
    for (const Summons& summons : kSummonses) {
        // A kind can repeat: boss 5 gives 16, 16 and 26.
        if (summons.bossId == bossId) kinds.push_back(summons.kind);
    }
    return kinds;
}

void Minions::answer(Boss& boss) {
    // Reading the request also clears it, so one request starts one summons although this runs
    // every step.
    if (!std::exchange(boss.summons().summonRequest, false)) return;
    for (const Summons& summons : kSummonses) {
        if (summons.bossId != boss.id() || summons.attackLevel != boss.attackLevel()) continue;
        stillToCome_ = summons.count;
        // The timer keeps a reference to the row, which holds because the table has static
        // storage.
        layer_.every(kTimer, summons.count > 1 ? kPairInterval : kSingleDelay,
                     [this, &summons](float) { tick(summons); });
    }
}

void Minions::tick(const Summons& summons) {
    // Fetched anew at each tick, because the boss may have gone since the last one.
    Boss* const boss = global().boss.get();
    const bool stillCalled = boss && !boss->property().isDead() && boss->attackLevel() == summons.attackLevel;
    if (stillCalled) summon(*boss, summons);
    // With a count of 2 the first tick leaves 1 and the timer runs on; the second leaves 0 and
    // stops it.
    if (!stillCalled || --stillToCome_ < 1) layer_.stopTimer(kTimer);
}

void Minions::summon(Boss& boss, const Summons& summons) {
    const float ahead = signOf(boss.facing());
    const Tile bossTile = map_.tileCoordForPosition(boss.position());
    const Tile tile{bossTile.column + static_cast<int>(ahead) * kColumnsAhead,
                    summons.airborne ? bossTile.row - kRowsAbove : GameMap::kFloorRow};
    Enemy* const minion = spawner_.spawnAt(summons.kind, kLevel, map_.positionForTileCoord(tile));
    if (!minion) return;
    minions_.emplace_back(minion);
    minion->updateDirection(boss.facing());

    // Beside a wall, the slide would leave it outside the room, where it could neither move nor be hit.
    const float margin = minion->getBlockCollision({}).width;
    // With a margin of 40 and the boss facing left, a minion at 300 slides by -100, but one at 90
    // only by -50, to stop at 40.
    const float slide = std::clamp(minion->x() + ahead * kSlide, margin, map_.size().width - margin) - minion->x();
    if (summons.airborne) boss.showMinionArrival(minion->position());
    minion->run(
        act::sequence({act::delay(summons.airborne ? kSlideSeconds : 0), act::moveBy(kSlideSeconds, {slide, 0})}));
}

void Minions::onRemoved(const Enemy& enemy) {
    if (std::erase(minions_, &enemy) > 0 && global().boss) --global().boss->summons().attack3Count;
}

}  // namespace velmora
