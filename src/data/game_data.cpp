/*
 * Keeps the player's balances, skills, missions and account as a thin layer over the save.
 * initVector must run once, before skills or missions are looked up, as it appends both lists from
 * the catalogue. Changes to balances, missions and account write the save in memory and then call
 * upDataDB. A purchase that awaits a server goes through hold and then settle, with the same
 * currency and price, and diamondsHeld_ keeps it out of diamondsSpent meanwhile.
 */
#include "data/game_data.h"

#include <algorithm>
#include <ranges>

#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/save/data_base.h"
#include "engine/core/clock.h"

namespace velmora {
namespace {

constexpr int kFirstMission = 1;

void add(int& counter, long long delta) {
    // The delta is clamped before the addition, so that even an extreme long long cannot overflow
    // the sum.
    counter = saturate(counter + std::clamp<long long>(delta, -kMaxAmount, kMaxAmount));
}

void resetOnNewDay(SaveData& save) {
    const int today = localTime().dayOfYear;
    if (save.dayOfYear == today) return;
    save.dayOfYear = today;
    save.diamondsRecharged = 0;
    save.currentMissions[indexOf(MissionType::Daily)] = kFirstMission;
}

}  // namespace

GameData& GameData::getInstance() {
    static GameData instance;
    return instance;
}

void GameData::initVector() {
    resetOnNewDay(saveData());
    for (HeroId hero : kHeroIds) {
        for (int id : global().property(hero).record().skillIDArray) {
            const SkillBase& record = *catalogue<SkillBase>().find(id);
            SkillEntry& entry = entryFor(saveData().heroes[indexOf(hero)].skills, id);
            // A saved level above the catalogue's maximum is lowered: 12 with a maximum of 10
            // becomes 10.
            entry.level = std::min(entry.level, record.maxLevel);
            skills(hero).emplace_back(record, entry);
        }
    }
    for (const MissionBase& record : catalogue<MissionBase>().records()) missions_.emplace_back(record);
}

int GameData::getCurrentGold() const {
    return saveData().gold;
}

int GameData::getCurrentDiamond() const {
    return saveData().diamonds;
}

int GameData::balance(Currency currency) const {
    return currency == Currency::Gold ? getCurrentGold() : getCurrentDiamond();
}

void GameData::addGold(long long delta) {
    add(saveData().gold, delta);
    dataBase().upDataDB();
}

void GameData::addDiamond(long long delta) {
    add(saveData().diamonds, delta);
    // Only a decrease counts as spending. The clamp comes before the negation, which would
    // overflow for the lowest long long.
    if (delta < 0) add(saveData().diamondsSpent, -std::max<long long>(delta, -kMaxAmount));
    dataBase().upDataDB();
}

bool GameData::spend(Currency currency, long long price) {
    // A negative price is refused, since taking it would add to the balance; a price of 0
    // succeeds.
    if (price < 0 || price > balance(currency)) return false;
    currency == Currency::Gold ? addGold(-price) : addDiamond(-price);
    return true;
}

bool GameData::hold(Currency currency, long long price) {
    if (!spend(currency, price)) return false;
    if (currency == Currency::Diamond) diamondsHeld_ += price;
    return true;
}

// With 200 diamonds and none spent, holding 50 leaves 150 and a saved spent count of 50, while
// diamondsSpent still gives 0. If kept, it then gives 50; if not, the balance returns to 200 and
// the saved count to 0.
void GameData::settle(Currency currency, long long price, bool kept) {
    if (currency == Currency::Diamond) diamondsHeld_ -= price;
    if (kept || price <= 0) return;
    // A gain through addDiamond leaves the spent count alone, so the count is taken back here,
    // ahead of the upDataDB call in addDiamond.
    if (currency == Currency::Diamond) add(saveData().diamondsSpent, -price);
    currency == Currency::Gold ? addGold(price) : addDiamond(price);
}

int GameData::diamondsSpent() const {
    return saturate(saveData().diamondsSpent - diamondsHeld_);
}

bool GameData::useFreeRevive() {
    if (freeRevives() < 1) return false;
    --saveData().freeRevives;
    dataBase().upDataDB();
    return true;
}

int GameData::freeRevives() const {
    return saveData().freeRevives;
}

Skill* GameData::getHeroSkill(HeroId hero, int skillId) {
    const auto found = std::ranges::find(skills(hero), skillId, &Skill::getID);
    return found == skills(hero).end() ? nullptr : &*found;
}

const Mission* GameData::getMission(int missionId, MissionType chain) const {
    // Of two rows with one id, the later holds.
    for (const Mission& mission : missions_ | std::views::reverse) {
        if (mission.record().missionId == missionId && mission.record().missionType == chain) return &mission;
    }
    return nullptr;
}

const Mission* GameData::currentMission(MissionType chain) const {
    const int id = saveData().currentMissions.at(indexOf(chain));
    return id == 0 ? nullptr : getMission(id, chain);
}

void GameData::completeMission(const Mission& mission) {
    // The chain moves on from the mission passed in, which is not compared with the current one; a
    // nextMission of 0 ends the chain.
    saveData().currentMissions.at(indexOf(mission.record().missionType)) = mission.record().nextMission;
    dataBase().upDataDB();
}

void GameData::countClear(int stars) {
    add(saveData().stagesCleared, 1);
    add(saveData().starsEarned, stars);
    dataBase().upDataDB();
}

int GameData::accountId() const {
    return saveData().accountId;
}

void GameData::setAccountId(int id) {
    saveData().accountId = id;
    dataBase().upDataDB();
}

const std::string& GameData::playerName() const {
    return saveData().playerName;
}

void GameData::setPlayerName(std::string name) {
    saveData().playerName = std::move(name);
    dataBase().upDataDB();
}

}  // namespace velmora
