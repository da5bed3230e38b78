#pragma once

#include <stdexcept>
#include <string>

#include "data/catalogue/records.h"
#include "engine/core/json.h"

// Each fills a record from one row of its file, which `place` names for a message. A missing member reads as 0 or "";
// a member of another type, or a number that the game cannot use, is refused with a PackError.

namespace velmora {

/// A value of the content pack that the game cannot use. The message names the file, the record and the member.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void readRecord(const Json& row, const std::string& place, HeroBase& hero);
void readRecord(const Json& row, const std::string& place, SkillBase& skill);
void readRecord(const Json& row, const std::string& place, EnemyBase& foe);
void readRecord(const Json& row, const std::string& place, BossBase& foe);
void readRecord(const Json& row, const std::string& place, EquipBase& equip);
void readRecord(const Json& row, const std::string& place, ItemBase& item);
void readRecord(const Json& row, const std::string& place, GemBase& gem);
void readRecord(const Json& row, const std::string& place, ChipBase& chip);
void readRecord(const Json& row, const std::string& place, DropBase& drop);
void readRecord(const Json& row, const std::string& place, WeaponEffectBase& effect);
void readRecord(const Json& row, const std::string& place, WorldMapBase& stage);
void readRecord(const Json& row, const std::string& place, MissionBase& mission);
void readRecord(const Json& row, const std::string& place, DungeonsBase& dungeon);
void readRecord(const Json& row, const std::string& place, ChallengeDungeonsBase& dungeon);
/// The stories are not rows but members, named by their numbers; each of their lines is a row.
void readRecord(const Json::Member& member, const std::string& place, PlotBase& plot);

}  // namespace velmora
