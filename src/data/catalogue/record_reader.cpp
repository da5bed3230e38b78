/*
 * Turns JSON rows into typed records and refuses values that the game cannot use. Each
 * readRecord() overload wraps its row in a Row together with the ranges for its type, and
 * readKeys() then fills the fields, with assign() choosing the check by the field's type. Lists
 * packed into a text go through ListReader and the group helpers instead, and their numbers are
 * not range-checked. A missing key counts as 0 or an empty text. The first fault throws a
 * PackError that names the place, which ends the loading of that catalogue.
 */
#include "data/catalogue/record_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

#include "data/catalogue/list_text.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// Bounds the number that readRun() uses to size the list of rooms.
constexpr int kMaxRooms = 1000;
// Kept as double, which holds every 32-bit integer exactly, so that a number can be compared
// before it is converted.
constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
constexpr std::size_t kShownLength = 40;

/// The numbers of a member that the game can use. Any other is refused, since it would stall or break the game.
struct Range {
    // Both ends are allowed values. An end that is left out falls back to the limit of a 32-bit
    // integer.
    std::string_view key;
    double least = kLeast, most = kMost;
};

// Element force takes from the damage of the side it favours: at 100 that side's blows do nothing.
constexpr Range kElement{"ele", 0, 4}, kElementForce{"eleForce", 0, 99}, kAttackType{"atkType", 0, 1};
// All three start at 1, so a row that lacks one of these keys is refused, as a missing number
// counts as 0.
constexpr Range kArea{"sceneId", 1, 4}, kStage{"stageId", 1, 5}, kDifficulty{"difficulty", 1, 3};

// clang-format off
template <class Record> constexpr std::array<Range, 0> kRanges{};
// Specializations for FoeBase, GoodsBase and RunBase serve the several record types that share
// those fields. A type without one gets the empty list above, and its numbers are checked only for
// their type.
template <> constexpr std::array kRanges<HeroBase>{
    kElement, kElementForce, Range{"aType", 0, 1}, Range{"initHp", 1, 99999}, Range{"initMp", 0, 999}};
template <> constexpr std::array kRanges<SkillBase>{Range{"cost", 0, 999}};
template <> constexpr std::array kRanges<FoeBase>{
    kElement, kElementForce, kAttackType, Range{"type", 0, 3}, Range{"armor", 0, 99},
    Range{"def", 0, 10000}, Range{"mDef", 0, 10000}};
template <> constexpr std::array kRanges<GoodsBase>{Range{"grade", 0, 4}, Range{"stock", 0}};
template <> constexpr std::array kRanges<WorldMapBase>{kArea, kStage, kDifficulty};
// Runs also lead to the mine (area 5) and the tutorial (area 6).
template <> constexpr std::array kRanges<RunBase>{
    Range{"sceneId", 1, 6}, kStage, kDifficulty, Range{"room", 1, kMaxRooms}, Range{"zoom", 1}};
// clang-format on

/// A value as a message shows it, cut short.
std::string shown(const Json& value) {
    // Keeps a large nested value from filling the whole message. The limit counts bytes.
    std::string text = value.dump();
    if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "…";
    return text;
}

// Accepts 3 and 3.0, but neither 2.5 nor 3000000000. The limits matter because converting a double
// that does not fit into an int is undefined.
bool isWhole(const Json& value) {
    const double number = value.asDouble();
    return value.isNumber() && number == std::trunc(number) && number >= kLeast && number <= kMost;
}

/// One row of a catalogue, read through the checks that the game needs of each member.
class Row {
public:
    // Keeps a reference to the JSON and a view of the ranges, so both must outlive the row. The
    // message uses `place_`, since `place` has been moved from by then.
    Row(const Json& json, std::string place, std::span<const Range> ranges)
        : json_(json), place_(std::move(place)), ranges_(ranges) {
        if (!json.isObject()) throw PackError(fmt::format("{}: {} is not an object", place_, shown(json)));
    }

    // A missing key is range-checked as 0: a hero without "initMp" gets 0, one without "initHp" is
    // refused, because its range starts at 1.
    int number(std::string_view key) const {
        const Json* value = json_.find(key);
        if (value && !isWhole(*value)) refuse(key, *value, "is not a whole number of 32 bits");
        return static_cast<int>(within(key, value ? value->asDouble() : 0));
    }
    // Fractions are allowed here; otherwise it treats a missing key and the range as number()
    // does.
    double real(std::string_view key) const {
        const Json* value = json_.find(key);
        if (value && !value->isNumber()) refuse(key, *value, "is not a number");
        return within(key, value ? value->asDouble() : 0);
    }
    // Returns a copy. Callers that read it through views keep it in a local variable for as long
    // as the views are in use.
    std::string text(std::string_view key) const {
        const Json* value = json_.find(key);
        if (value && !value->isString()) refuse(key, *value, "is not a text");
        return value ? value->asString() : "";
    }

    // Being marked as never returning, it lets within() end without a return value after the call.
    [[noreturn]] void refuse(std::string_view key, const Json& value, std::string_view problem) const {
        throw PackError(fmt::format("{}, \"{}\": {} {}", place_, key, shown(value), problem));
    }

private:
    // A key without a range passes unchanged, so limiting another member takes only an entry in
    // `kRanges`.
    double within(std::string_view key, double value) const {
        const auto range = std::ranges::find(ranges_, key, &Range::key);
        if (range == ranges_.end() || (value >= range->least && value <= range->most)) return value;
        // The value is made into JSON again because refuse() shows JSON; a whole number goes in as
        // an integer.
        const Json number = value == std::trunc(value) ? Json(static_cast<int64_t>(value)) : Json(value);
        refuse(key, number, fmt::format("is outside {} to {}", range->least, range->most));
    }

    const Json& json_;
    std::string place_;
    std::span<const Range> ranges_;
};

void assign(const Row& row, std::string_view key, int& field) {
    field = row.number(key);
}
void assign(const Row& row, std::string_view key, bool& field) {
    // Any number other than 0 counts as true.
    field = row.number(key) != 0;
}
void assign(const Row& row, std::string_view key, double& field) {
    field = row.real(key);
}
void assign(const Row& row, std::string_view key, std::string& field) {
    field = row.text(key);
}
template <class Enum>
requires std::is_enum_v<Enum>
void assign(const Row& row, std::string_view key, Enum& field) {
    // The cast accepts numbers that have no enumerator, so only a range in `kRanges` limits what
    // an enum field can receive.
    field = static_cast<Enum>(row.number(key));
}

/// Takes pairs of a key and the field that receives it.
template <class Field, class... More>
void readKeys(const Row& row, std::string_view key, Field& field, More&... more) {
    assign(row, key, field);
    // Each step takes one pair off the list, so an odd number of arguments does not compile. The
    // condition is needed at compile time, as there is no overload for an empty rest.
    if constexpr (sizeof...(More) > 0) readKeys(row, more...);
}

template <std::size_t Size>
std::array<int, Size> readGroup(const Row& row, std::string_view key) {
    // The temporary text lasts until the end of the statement, which is enough because group()
    // returns plain numbers and no views.
    return ListReader(row.text(key)).group<Size>();
}

/// The first `count` groups of `Size` values, each turned into a record by `convert`.
template <std::size_t Size, class Convert>
auto readGroups(std::string_view text, int count, Convert convert) {
    ListReader reader(text);
    // The element type is whatever `convert` returns. The call inside decltype is not executed, so
    // it does not use up a group.
    std::vector<decltype(std::apply(convert, reader.group<Size>()))> groups;
    for (int i = 0; i < count; ++i) groups.push_back(std::apply(convert, reader.group<Size>()));
    return groups;
}

// Parameters follow the order in the text: "{2,1001,50}" is kind 2, id 1001, 50 pieces.
GoodsAmount toGoods(int type, int id, int count) {
    return {static_cast<GoodsType>(type), id, count};
}

// The middle number is skipped. Sharing this between the rare boss, the dungeon boss and the boss
// lists keeps their texts in one format.
BossSpawn toBoss(int id, int, int level) {
    return {id, level};
}

Attributes readAttributes(const Row& row) {
    Attributes attributes;
    // The keys come from the same table that Property uses for level gains, so an attribute added
    // there is read here too.
    for (const AttributeField& field : kAttributeFields) assign(row, field.key, attributes.*field.member);
    return attributes;
}

// The limits depend on the row's own ranges: area 5 passes for a run and is refused for a stage of
// the world map.
StageId readStageId(const Row& row) {
    StageId id;
    readKeys(row, "sceneId", id.area, "stageId", id.stage, "difficulty", id.difficulty);
    return id;
}

void readGoods(const Row& row, GoodsBase& goods) {
    readKeys(row, "id", goods.id, "name", goods.name, "iconId", goods.iconId, "disc", goods.disc);
    readKeys(row, "grade", goods.grade, "stock", goods.stock, "buy", goods.buy, "sell", goods.sell);
    // Any number but 0 means diamonds, and a missing key means gold.
    goods.buyType = row.number("buyType") == 0 ? Currency::Gold : Currency::Diamond;

    const std::string sources = row.text("dungeon");
    // The reader only views the text, so `sources` has to be a named variable that outlasts the
    // loop.
    ListReader reader(sources);
    for (StageId& source : goods.dungeonArray) {
        // The text puts the difficulty first and StageId puts it last: "{1,2,3}" becomes area 2,
        // stage 3, difficulty 1.
        const auto [difficulty, area, stage] = reader.group<3>();
        source = {area, stage, static_cast<Difficulty>(difficulty)};
    }
}

/// Reads one group that has a value for each room.
template <class Field>
void readRoomValues(const Row& row, std::string_view key, std::vector<RoomBase>& rooms, Field RoomBase::*field) {
    const std::string text = row.text(key);
    ListReader reader(text);
    // Only the first room uses first(), which skips the opening brace. With "{1,2}" and three
    // rooms the values are 1, 2 and 2.
    for (RoomBase& room : rooms)
        room.*field = static_cast<Field>(&room == &rooms.front() ? reader.first() : reader.next());
}

/// Reads a text that has a bracket group for each room.
template <class Field, class Read>
void readRoomGroups(const Row& row, std::string_view key, std::vector<RoomBase>& rooms, Field RoomBase::*field,
                    Read read) {
    const std::string text = row.text(key);
    // The groups are views into `text`, which must stay alive until each has been read.
    const auto groups = splitRooms(text, rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) rooms[i].*field = read(groups[i]);
}

void readRun(const Row& row, RunBase& run) {
    run.id = readStageId(row);
    readKeys(row, "stageType", run.stageType, "isHide", run.isHide);
    readKeys(row, "rewardGold", run.rewardGold, "rewardExp", run.rewardExp);
    // Given in percent: 85 becomes 0.85. The range starts at 1, so the factor cannot be 0.
    run.zoom = static_cast<float>(row.number("zoom")) / 100;
    // Both arrays hold one number for each kind of box.
    run.dropID = readGroup<RunBase::kBoxKindCount>(row, "drop");
    run.isBoxProbability = readGroup<RunBase::kBoxKindCount>(row, "isBox");

    // Its level is the third number, which its health bar shows as well.
    run.rareBoss = std::apply(toBoss, readGroup<3>(row, "rareBoss"));

    // Has to come before any per-room reader, since those fill the rooms that exist and take their
    // count from the list.
    run.rooms.resize(row.number("room"));
    readRoomValues(row, "roomType", run.rooms, &RoomBase::type);
    readRoomGroups(row, "roomState", run.rooms, &RoomBase::maps, readNames);
}

// Common to ordinary enemies and bosses, whose rows have the same keys.
void readFoe(const Row& row, FoeBase& foe) {
    readKeys(row, "id", foe.id, "name", foe.name, "jason", foe.jason, "type", foe.type, "aiLv", foe.aiLv);
    readKeys(row, "ele", foe.ele, "eleForce", foe.eleForce, "atkType", foe.atkType);
    readKeys(row, "initHp", foe.initHp, "hpGrow", foe.hpGrow, "initAtk", foe.initAtk, "atkGrow", foe.atkGrow);
    readKeys(row, "def", foe.def, "mDef", foe.mDef, "hit", foe.hit, "mHit", foe.mHit, "avd", foe.avd, "mAvd", foe.mAvd);
    readKeys(row, "armor", foe.armor, "drop", foe.drop, "gainGold", foe.gainGold);
}

}  // namespace

void readRecord(const Json& json, const std::string& place, HeroBase& hero) {
    const Row row(json, place, kRanges<HeroBase>);
    readKeys(row, "id", hero.id, "name", hero.name, "jason", hero.jason, "disc", hero.disc);
    readKeys(row, "ele", hero.ele, "eleForce", hero.eleForce, "wType", hero.wType, "aType", hero.aType);
    readKeys(row, "initHp", hero.initHp, "hpGrow", hero.hpGrow, "initMp", hero.initMp);
    readKeys(row, "initPow", hero.initPow, "initDex", hero.initDex, "initWis", hero.initWis, "initLuk", hero.initLuk);
    readKeys(row, "powGrow", hero.powGrow, "dexGrow", hero.dexGrow, "wisGrow", hero.wisGrow, "lukGrow", hero.lukGrow);
    // readIdList() returns exactly `kSkillCount` ids however long the text is, so the number of
    // elements copied does not depend on the pack.
    std::ranges::copy(readIdList(row.text("skill"), kSkillCount), hero.skillIDArray.begin());
}

void readRecord(const Json& json, const std::string& place, SkillBase& skill) {
    const Row row(json, place, kRanges<SkillBase>);
    readKeys(row, "id", skill.id, "name", skill.name, "iconId", skill.iconId, "disc", skill.disc);
    readKeys(row, "type", skill.type, "cost", skill.cost, "useLevel", skill.useLevel, "maxLevel", skill.maxLevel);
    readKeys(row, "dmgMod", skill.dmgMod, "modGrow", skill.modGrow, "upGrade", skill.upGrade);
    readKeys(row, "maxHp", skill.maxHp, "maxMp", skill.maxMp);
    readKeys(row, "crit", skill.crit, "critAdd", skill.critAdd, "ignore", skill.ignore, "armor", skill.armor);
    readKeys(row, "effect", skill.effect, "value1", skill.value1, "value2", skill.value2, "value3", skill.value3);
    // Stored as written in the row; Skill applies the level when it works out bonus and
    // description.
    skill.attributes = readAttributes(row);
}

void readRecord(const Json& json, const std::string& place, EnemyBase& foe) {
    // Names the ranges of the shared base. With `kRanges<EnemyBase>` the row would silently get
    // the empty default and lose its checks.
    readFoe(Row(json, place, kRanges<FoeBase>), foe);
}

void readRecord(const Json& json, const std::string& place, BossBase& foe) {
    readFoe(Row(json, place, kRanges<FoeBase>), foe);
}

void readRecord(const Json& json, const std::string& place, EquipBase& equip) {
    // The goods readers likewise name the base's ranges, which cover "grade" and "stock".
    const Row row(json, place, kRanges<GoodsBase>);
    readGoods(row, equip);
    readKeys(row, "type", equip.type, "imageId", equip.imageId, "useLevel", equip.useLevel);
    readKeys(row, "effect", equip.effect, "minValue", equip.minValue, "maxValue", equip.maxValue);
    equip.attributes = readAttributes(row);
}

void readRecord(const Json& json, const std::string& place, ItemBase& item) {
    const Row row(json, place, kRanges<GoodsBase>);
    readGoods(row, item);
    readKeys(row, "isUse", item.isUse, "effect", item.effect, "value1", item.value1);
}

void readRecord(const Json& json, const std::string& place, GemBase& gem) {
    const Row row(json, place, kRanges<GoodsBase>);
    readGoods(row, gem);
    readKeys(row, "useLevel", gem.useLevel);
    gem.attributes = readAttributes(row);
}

void readRecord(const Json& json, const std::string& place, ChipBase& chip) {
    const Row row(json, place, kRanges<GoodsBase>);
    readGoods(row, chip);
    // A key that does not match the file reads as 0 without a message, so its spelling here has to
    // agree with the pack's.
    readKeys(row, "tpye", chip.category, "makeCost", chip.makeCost);
    readKeys(row, "makeToType", chip.makeToType, "makeToId", chip.makeToId);
    // Only 1 counts as craftable, unlike a bool field, for which any number but 0 is true.
    chip.isMake = row.number("isMake") == 1;
    // Other chips keep an empty recipe, and their "isReady" is not even looked at.
    if (!chip.isMake) return;
    const std::string recipe = row.text("isReady");
    chip.recipe = readGroups<3>(recipe, countGroups(recipe), toGoods);
}

void readRecord(const Json& json, const std::string& place, DropBase& drop) {
    const Row row(json, place, kRanges<DropBase>);
    readKeys(row, "id", drop.id);
    const std::string table = row.text("drop");
    // Each group holds kind, id and chance. Here countGroups() takes every group, including one
    // that starts with -1.
    drop.dropArray = readGroups<3>(table, countGroups(table), [](int type, int id, int chance) {
        return DropEntry{static_cast<GoodsType>(type), id, chance};
    });
}

void readRecord(const Json& json, const std::string& place, WeaponEffectBase& effect) {
    // No ranges exist for this type, so any 32-bit number is accepted.
    const Row row(json, place, kRanges<WeaponEffectBase>);
    readKeys(row, "effect", effect.effect, "disc", effect.disc);
    readKeys(row, "valueMin", effect.valueMin, "valueMax", effect.valueMax);
}

void readRecord(const Json& json, const std::string& place, WorldMapBase& stage) {
    const Row row(json, place, kRanges<WorldMapBase>);
    stage.id = readStageId(row);
    readKeys(row, "name", stage.name, "stageType", stage.stageType, "type", stage.type);
    readKeys(row, "level", stage.level, "capacity", stage.capacity, "scaleX", stage.x, "scaleY", stage.y);
    const std::string rewards = row.text("reward");
    // Groups starting with -1 lower the count, but reading starts at the front, so they must stand
    // last: "{1,5},{-1,0}" gives one reward. The text has no amount, hence the fixed 1.
    stage.rewardArray =
        readGroups<2>(rewards, countUsedGroups(rewards), [](int type, int id) { return toGoods(type, id, 1); });
}

void readRecord(const Json& json, const std::string& place, MissionBase& mission) {
    const Row row(json, place, kRanges<MissionBase>);
    readKeys(row, "missionId", mission.missionId, "name", mission.name, "desc", mission.desc);
    readKeys(row, "missionType", mission.missionType, "nextMission", mission.nextMission);
    StageId& target = mission.targetStage;
    // The target's keys are "screenId" and "mode" where other rows have "sceneId" and
    // "difficulty", so readStageId() cannot be used.
    readKeys(row, "screenId", target.area, "stageId", target.stage, "mode", target.difficulty);
    readKeys(row, "missionNeed", mission.missionNeed, "passNum", mission.passNum, "star", mission.star);
    readKeys(row, "consumeDiamond", mission.consumeDiamond, "rechargeDiamond", mission.rechargeDiamond);
    readKeys(row, "sword", mission.sword, "rod", mission.rod);
    readKeys(row, "gainExp", mission.gainExp, "gainGold", mission.gainGold, "gainDia", mission.gainDia);
    // Takes a single group of kind, id and count, so a mission gives at most one sort of item.
    mission.gainItem = std::apply(toGoods, readGroup<3>(row, "gainItem"));
}

void readRecord(const Json& json, const std::string& place, DungeonsBase& dungeon) {
    const Row row(json, place, kRanges<RunBase>);
    // Must come first: it creates the rooms and sets their types, which the steps below depend on.
    readRun(row, dungeon);
    readRoomValues(row, "enemyTotal", dungeon.rooms, &RoomBase::maxEnemyCount);
    readRoomGroups(row, "enemyArray", dungeon.rooms, &RoomBase::enemies, [](std::string_view text) {
        // The three numbers are id, count and level. A room whose groups all start with -1 gets no
        // enemies.
        return readGroups<3>(text, countUsedGroups(text), [](int id, int count, int level) {
            return EnemyGroup{id, count, level};
        });
    });
    const BossSpawn boss = std::apply(toBoss, readGroup<3>(row, "boss"));
    for (RoomBase& room : dungeon.rooms) {
        // The row names one boss, which goes into every room of the boss type; other rooms keep an
        // empty list.
        if (room.type == RoomType::Boss) room.bosses = {boss};
    }
}

void readRecord(const Json& json, const std::string& place, ChallengeDungeonsBase& dungeon) {
    const Row row(json, place, kRanges<RunBase>);
    readRun(row, dungeon);
    // Here each room has its own bracket group and may hold several bosses, whatever its type.
    readRoomGroups(row, "bossArray", dungeon.rooms, &RoomBase::bosses,
                   [](std::string_view text) { return readGroups<3>(text, countUsedGroups(text), toBoss); });
}

void readRecord(const Json::Member& member, const std::string& place, PlotBase& plot) {
    // The story's id is its key in the object, so "12" becomes 12. next() fits because the key has
    // no brace to skip.
    plot.id = ListReader(member.key).next();
    if (!member.value.isArray())
        throw PackError(fmt::format("{}: {} is not a list of lines", place, shown(member.value)));
    for (const Json& json : member.value.items()) {
        // The place is put together before the line is added, so the size plus one numbers the
        // lines from 1.
        const Row row(json, fmt::format("{}, line {}", place, plot.lines.size() + 1), kRanges<PlotBase>);
        PlotLine& line = plot.lines.emplace_back();
        readKeys(row, "icon", line.icon, "name", line.name, "desc", line.desc);
    }
}

}  // namespace velmora
