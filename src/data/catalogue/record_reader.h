#pragma once

#include "data/catalogue/records.h"
#include "engine/core/json.h"

// Each fills a record from one row of its file. A missing number reads as 0 and a missing text as "".

namespace velmora {

void readRecord(const Json& row, HeroBase& hero);
void readRecord(const Json& row, SkillBase& skill);
void readRecord(const Json& row, FoeBase& foe);
void readRecord(const Json& row, EquipBase& equip);
void readRecord(const Json& row, ItemBase& item);
void readRecord(const Json& row, GemBase& gem);
void readRecord(const Json& row, ChipBase& chip);
void readRecord(const Json& row, DropBase& drop);
void readRecord(const Json& row, WeaponEffectBase& effect);
void readRecord(const Json& row, WorldMapBase& stage);
void readRecord(const Json& row, MissionBase& mission);
void readRecord(const Json& row, DungeonsBase& dungeon);
void readRecord(const Json& row, ChallengeDungeonsBase& dungeon);
/// The stories are not rows but members, named by their numbers.
void readRecord(const Json::Member& member, PlotBase& plot);

}  // namespace velmora
