#include "data/catalogue/record_reader.h"

#include <algorithm>
#include <tuple>

#include "data/catalogue/list_text.h"

namespace velmora {
namespace {

constexpr int kMaxRooms = 1000;

void assign(const Json& value, int& field) {
    field = value.asInt();
}
void assign(const Json& value, bool& field) {
    field = value.asInt() != 0;
}
void assign(const Json& value, double& field) {
    field = value.asDouble();
}
void assign(const Json& value, std::string& field) {
    field = value.asString();
}
template <class Enum>
requires std::is_enum_v<Enum>
void assign(const Json& value, Enum& field) {
    field = static_cast<Enum>(value.asInt());
}

/// Takes pairs of a key and the field that receives it.
template <class Field, class... More>
void readKeys(const Json& row, std::string_view key, Field& field, More&... more) {
    assign(row[key], field);
    if constexpr (sizeof...(More) > 0) readKeys(row, more...);
}

template <std::size_t Size>
std::array<int, Size> readGroup(const Json& text) {
    return ListReader(text.asString()).group<Size>();
}

/// The first `count` groups of `Size` values, each turned into a record by `convert`.
template <std::size_t Size, class Convert>
auto readGroups(std::string_view text, int count, Convert convert) {
    ListReader reader(text);
    std::vector<decltype(std::apply(convert, reader.group<Size>()))> groups;
    for (int i = 0; i < count; ++i) groups.push_back(std::apply(convert, reader.group<Size>()));
    return groups;
}

GoodsAmount toGoods(int type, int id, int count) {
    return {static_cast<GoodsType>(type), id, count};
}

BossSpawn toBoss(int id, int, int level) {
    return {id, level};
}

Attributes readAttributes(const Json& row) {
    Attributes attributes;
    for (const AttributeField& field : kAttributeFields) assign(row[field.key], attributes.*field.member);
    return attributes;
}

StageId readStageId(const Json& row) {
    StageId id;
    readKeys(row, "sceneId", id.area, "stageId", id.stage, "difficulty", id.difficulty);
    return id;
}

void readGoods(const Json& row, GoodsBase& goods) {
    readKeys(row, "id", goods.id, "name", goods.name, "iconId", goods.iconId, "disc", goods.disc);
    readKeys(row, "grade", goods.grade, "stock", goods.stock, "buy", goods.buy, "sell", goods.sell);
    goods.buyType = row["buyType"].asInt() == 0 ? Currency::Gold : Currency::Diamond;

    const std::string sources = row["dungeon"].asString();
    ListReader reader(sources);
    for (StageId& source : goods.dungeonArray) {
        const auto [difficulty, area, stage] = reader.group<3>();
        source = {area, stage, static_cast<Difficulty>(difficulty)};
    }
}

/// Reads one group that has a value for each room.
template <class Field>
void readRoomValues(const Json& json, std::vector<RoomBase>& rooms, Field RoomBase::*field) {
    const std::string text = json.asString();
    ListReader reader(text);
    for (RoomBase& room : rooms)
        room.*field = static_cast<Field>(&room == &rooms.front() ? reader.first() : reader.next());
}

/// Reads a text that has a bracket group for each room.
template <class Field, class Read>
void readRoomGroups(const Json& json, std::vector<RoomBase>& rooms, Field RoomBase::*field, Read read) {
    const std::string text = json.asString();
    const auto groups = splitRooms(text, rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) rooms[i].*field = read(groups[i]);
}

void readRun(const Json& row, RunBase& run) {
    run.id = readStageId(row);
    readKeys(row, "stageType", run.stageType, "isHide", run.isHide);
    readKeys(row, "rewardGold", run.rewardGold, "rewardExp", run.rewardExp);
    run.zoom = static_cast<float>(row["zoom"].asInt()) / 100;
    run.dropID = readGroup<RunBase::kBoxKindCount>(row["drop"]);
    run.isBoxProbability = readGroup<RunBase::kBoxKindCount>(row["isBox"]);

    // Its level is the third number, which its health bar shows as well.
    run.rareBoss = std::apply(toBoss, readGroup<3>(row["rareBoss"]));

    run.rooms.resize(saturate(row["room"].asInt(), kMaxRooms));
    readRoomValues(row["roomType"], run.rooms, &RoomBase::type);
    readRoomGroups(row["roomState"], run.rooms, &RoomBase::maps, readNames);
}

}  // namespace

void readRecord(const Json& row, HeroBase& hero) {
    readKeys(row, "id", hero.id, "name", hero.name, "jason", hero.jason, "disc", hero.disc);
    readKeys(row, "ele", hero.ele, "eleForce", hero.eleForce, "wType", hero.wType, "aType", hero.aType);
    readKeys(row, "initHp", hero.initHp, "hpGrow", hero.hpGrow, "initMp", hero.initMp);
    readKeys(row, "initPow", hero.initPow, "initDex", hero.initDex, "initWis", hero.initWis, "initLuk", hero.initLuk);
    readKeys(row, "powGrow", hero.powGrow, "dexGrow", hero.dexGrow, "wisGrow", hero.wisGrow, "lukGrow", hero.lukGrow);
    std::ranges::copy(readIdList(row["skill"].asString(), kSkillCount), hero.skillIDArray.begin());
}

void readRecord(const Json& row, SkillBase& skill) {
    readKeys(row, "id", skill.id, "name", skill.name, "iconId", skill.iconId, "disc", skill.disc);
    readKeys(row, "type", skill.type, "cost", skill.cost, "useLevel", skill.useLevel, "maxLevel", skill.maxLevel);
    readKeys(row, "dmgMod", skill.dmgMod, "modGrow", skill.modGrow, "upGrade", skill.upGrade);
    readKeys(row, "maxHp", skill.maxHp, "maxMp", skill.maxMp);
    readKeys(row, "crit", skill.crit, "critAdd", skill.critAdd, "ignore", skill.ignore, "armor", skill.armor);
    readKeys(row, "effect", skill.effect, "value1", skill.value1, "value2", skill.value2, "value3", skill.value3);
    skill.attributes = readAttributes(row);
}

void readRecord(const Json& row, FoeBase& foe) {
    readKeys(row, "id", foe.id, "name", foe.name, "jason", foe.jason, "type", foe.type, "aiLv", foe.aiLv);
    readKeys(row, "ele", foe.ele, "eleForce", foe.eleForce, "atkType", foe.atkType);
    readKeys(row, "initHp", foe.initHp, "hpGrow", foe.hpGrow, "initAtk", foe.initAtk, "atkGrow", foe.atkGrow);
    readKeys(row, "def", foe.def, "mDef", foe.mDef, "hit", foe.hit, "mHit", foe.mHit, "avd", foe.avd, "mAvd", foe.mAvd);
    readKeys(row, "armor", foe.armor, "drop", foe.drop, "gainGold", foe.gainGold);
}

void readRecord(const Json& row, EquipBase& equip) {
    readGoods(row, equip);
    readKeys(row, "type", equip.type, "imageId", equip.imageId, "useLevel", equip.useLevel);
    readKeys(row, "effect", equip.effect, "minValue", equip.minValue, "maxValue", equip.maxValue);
    equip.attributes = readAttributes(row);
}

void readRecord(const Json& row, ItemBase& item) {
    readGoods(row, item);
    readKeys(row, "isUse", item.isUse, "effect", item.effect, "value1", item.value1);
}

void readRecord(const Json& row, GemBase& gem) {
    readGoods(row, gem);
    readKeys(row, "useLevel", gem.useLevel);
    gem.attributes = readAttributes(row);
}

void readRecord(const Json& row, ChipBase& chip) {
    readGoods(row, chip);
    readKeys(row, "tpye", chip.category, "makeCost", chip.makeCost);
    readKeys(row, "makeToType", chip.makeToType, "makeToId", chip.makeToId);
    chip.isMake = row["isMake"].asInt() == 1;
    if (!chip.isMake) return;
    const std::string recipe = row["isReady"].asString();
    chip.recipe = readGroups<3>(recipe, countGroups(recipe), toGoods);
}

void readRecord(const Json& row, DropBase& drop) {
    readKeys(row, "id", drop.id);
    const std::string table = row["drop"].asString();
    drop.dropArray = readGroups<3>(table, countGroups(table), [](int type, int id, int chance) {
        return DropEntry{static_cast<GoodsType>(type), id, chance};
    });
}

void readRecord(const Json& row, WeaponEffectBase& effect) {
    readKeys(row, "effect", effect.effect, "disc", effect.disc);
    readKeys(row, "valueMin", effect.valueMin, "valueMax", effect.valueMax);
}

void readRecord(const Json& row, WorldMapBase& stage) {
    stage.id = readStageId(row);
    readKeys(row, "name", stage.name, "stageType", stage.stageType, "type", stage.type);
    readKeys(row, "level", stage.level, "capacity", stage.capacity, "scaleX", stage.x, "scaleY", stage.y);
    const std::string rewards = row["reward"].asString();
    stage.rewardArray =
        readGroups<2>(rewards, countUsedGroups(rewards), [](int type, int id) { return toGoods(type, id, 1); });
}

void readRecord(const Json& row, MissionBase& mission) {
    readKeys(row, "missionId", mission.missionId, "name", mission.name, "desc", mission.desc);
    readKeys(row, "missionType", mission.missionType, "nextMission", mission.nextMission);
    StageId& target = mission.targetStage;
    readKeys(row, "screenId", target.area, "stageId", target.stage, "mode", target.difficulty);
    readKeys(row, "missionNeed", mission.missionNeed, "passNum", mission.passNum, "star", mission.star);
    readKeys(row, "consumeDiamond", mission.consumeDiamond, "rechargeDiamond", mission.rechargeDiamond);
    readKeys(row, "sword", mission.sword, "rod", mission.rod);
    readKeys(row, "gainExp", mission.gainExp, "gainGold", mission.gainGold, "gainDia", mission.gainDia);
    mission.gainItem = std::apply(toGoods, readGroup<3>(row["gainItem"]));
}

void readRecord(const Json& row, DungeonsBase& dungeon) {
    readRun(row, dungeon);
    readRoomValues(row["enemyTotal"], dungeon.rooms, &RoomBase::maxEnemyCount);
    readRoomGroups(row["enemyArray"], dungeon.rooms, &RoomBase::enemies, [](std::string_view text) {
        return readGroups<3>(text, countUsedGroups(text), [](int id, int count, int level) {
            return EnemyGroup{id, count, level};
        });
    });
    for (RoomBase& room : dungeon.rooms) {
        if (room.type == RoomType::Boss) room.bosses = {std::apply(toBoss, readGroup<3>(row["boss"]))};
    }
}

void readRecord(const Json& row, ChallengeDungeonsBase& dungeon) {
    readRun(row, dungeon);
    readRoomGroups(row["bossArray"], dungeon.rooms, &RoomBase::bosses,
                   [](std::string_view text) { return readGroups<3>(text, countUsedGroups(text), toBoss); });
}

void readRecord(const Json::Member& member, PlotBase& plot) {
    plot.id = ListReader(member.key).next();
    for (const Json& row : member.value.items()) {
        PlotLine& line = plot.lines.emplace_back();
        readKeys(row, "icon", line.icon, "name", line.name, "desc", line.desc);
    }
}

}  // namespace velmora
