/*
 * Lists the chains' current missions and pays out finished ones. A claim is checked, then paid,
 * and only then is its chain moved on. The state lives in the shared game data, goods and hero
 * properties.
 */
#include "town/missions/mission_rules.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"
#include "data/services.h"

namespace velmora {
namespace {

constexpr int kMissionSource = 1;

// Gold takes precedence: with gainGold 100 and gainDia 5, only the gold is paid.
void payCurrency(const MissionBase& reward) {
    if (reward.gainGold != 0) {
        gameData().addGold(reward.gainGold);
        analytics().bonus("jinbi", reward.gainGold, 0, kMissionSource);
    } else {
        gameData().addDiamond(reward.gainDia);
        analytics().bonus(reward.gainDia, kMissionSource);
    }
}

// Experience rules out goods, and every hero in kHeroIds gets the full amount.
void payExperienceOrGoods(const MissionBase& reward) {
    const GoodsAmount& goods = reward.gainItem;
    if (reward.gainExp != 0) {
        for (HeroId hero : kHeroIds) global().property(hero).updateExp(reward.gainExp);
        global().updateHeroProperties();
    } else if (goods.type != GoodsType::Equip && goods.id != 0 && goods.count != 0) {
        ownedGoods().addGoods(goods.type, goods.id, goods.count);
        analytics().bonus("suipian", goods.count, 0, kMissionSource);
    }
}

}  // namespace

std::vector<const Mission*> listedMissions() {
    std::vector<const Mission*> missions;
    for (int chain = 0; chain < kMissionChainCount; ++chain) {
        if (const Mission* mission = gameData().currentMission(static_cast<MissionType>(chain)))
            missions.push_back(mission);
    }
    // The partition must be stable, or the missions within each half could lose the order of their
    // chains.
    std::ranges::stable_partition(missions, &Mission::getMissionFinish);
    return missions;
}

Claim claimMission(const Mission& mission) {
    const MissionBase& record = mission.record();
    // Compares addresses, so a mission that its chain has already left is refused before anything
    // is paid.
    if (gameData().currentMission(record.missionType) != &mission || !mission.getMissionFinish()) return Claim::Refused;

    const SaveBatch batch;
    const Property& warrior = global().property(HeroId::Warrior);
    // Taken before paying, because the experience may raise it.
    const int level = warrior.getCurrentLevel();
    payCurrency(record);
    payExperienceOrGoods(record);
    gameData().completeMission(mission);
    return warrior.getCurrentLevel() > level ? Claim::PaidWithLevelUp : Claim::Paid;
}

}  // namespace velmora
