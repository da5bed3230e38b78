/*
 * Gathers the names of the armatures and windows that the coming room may need. It reads the
 * battle type and the run from global(), so both must already describe that room. Names are only
 * appended, so one can occur more than once.
 */
#include "battle/room/room_cast.h"

#include "actors/boss/boss.h"
#include "actors/monster/enemy.h"
#include "battle/phases/phase_machine.h"
#include "battle/room/minions.h"
#include "battle/room/room.h"
#include "battle/room/survival_waves.h"
#include "data/global.h"

namespace velmora {
namespace {

// A boss's coming, the omen of a hidden one and a survival wave are announced by these.
const std::vector<std::string_view> kBossAndWaveBanners{"uef04", "rarebossappear"};
// A boss's fall, which no other room shows.
const std::vector<std::string_view> kBossFall{"bossdie"};

}  // namespace

RoomCast castOfTheRoom() {
    RoomCast cast;
    const auto addAll = [](std::vector<std::string_view>& to, const std::vector<std::string_view>& more) {
        to.insert(to.end(), more.begin(), more.end());
    };
    // The mine takes neither branch below: it has no room record, and for the same reason no boss,
    // so it adds no armatures.
    const bool isSurvival = global().battleType == BattleType::Survival;
    if (isSurvival) {
        for (const int kind : survivalKinds()) addAll(cast.armatures, Enemy::armaturesOf(kind));
    } else if (const RoomBase* room = currentRoom()) {
        for (const EnemyGroup& group : room->enemies) addAll(cast.armatures, Enemy::armaturesOf(group.id));
    }
    const std::optional<BossSpawn> boss = bossOfTheRoom();
    if (boss) {
        addAll(cast.armatures, Boss::armaturesOf(boss->id));
        // Boss 5 lists kind 16 twice, so its armatures are added twice.
        for (const int kind : Minions::kindsCalledBy(boss->id)) addAll(cast.armatures, Enemy::armaturesOf(kind));
    }
    if (boss) addAll(cast.armatures, kBossFall);
    if (boss || isSurvival) addAll(cast.armatures, kBossAndWaveBanners);
    cast.layouts = windowsOfTheRoom();
    return cast;
}

}  // namespace velmora
