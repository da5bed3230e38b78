/*
 * Converts between the typed save and its JSON document. The visit functions are templates that
 * name each key once: with a Reader they fill a SaveData, with a Writer they store one. Reading
 * starts from a new game, bounds numbers by the range given with their field, and then repairs
 * entries that contradict each other. Writing edits an existing document, so members that the
 * layout does not name can survive. `rewritingLoses` tries such a write on a copy, to find out
 * whether it would change or drop anything that was read.
 */
#include "data/save/save_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "data/attributes/hero_stats.h"
#include "data/names.h"
#include "data/progress/tutorial.h"

namespace velmora {
namespace {

constexpr std::array<std::string_view, kAreaCount> kMapVectorKeys{"map1Vector", "map2Vector", "map3Vector",
                                                                  "map4Vector"};
constexpr std::array<std::string_view, kHeroIds.size()> kHeroKeys{"property1", "property2"};
constexpr std::array<std::string_view, kHeroIds.size()> kSkillKeys{"hero1stSkillVector", "hero2ndSkillVector"};

// Bounds for reading, both inclusive. A single value in braces sets only the minimum, so `{1}`
// means 1 to `kMaxAmount`. The Writer ignores them.
struct Range {
    int min = 0;
    int max = kMaxAmount;
};
constexpr Range kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range kSlotContent{kEmptySlot};
// Far above anything rolled, and low enough for sums and percentages of it.
constexpr Range kEffectValue{0, 999'999};

// The layout of the file, told once for both Reader and Writer. Members stand in the file's order.

template <class Visitor, class Entry>
void visitPiece(Visitor&& object, Entry& piece) {
    object.field("equip_lv", piece.level, {0, kMaxEquipLevel});
    object.field("equip_num", piece.count, {1});
    object.field("ID", piece.id);
    object.field("markID", piece.markId);
    object.field("effectID", piece.effectId);
    object.field("effectValue", piece.effectValue, kEffectValue);
}

template <class Visitor, class Save>
void visitWorldMap(Visitor&& object, Save& save) {
    object.field("currentDifficultyMode", save.currentDifficulty, {1, kDifficulties.size()});
    // The mine is saved as an area of its own; the world map shows the first in its place.
    object.field("currentSceneID", save.currentArea, {1, kMiningArea});
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        auto areaObject = object.child(kMapVectorKeys[area]);
        for (Difficulty difficulty : kDifficulties) {
            areaObject.field(kDifficultyKeys[indexOf(difficulty)], save.stages[area][indexOf(difficulty)]);
        }
    }
}

template <class Visitor, class Save>
void visitGameData(Visitor&& object, Save& save) {
    object.field("playerName", save.playerName);
    object.field("accountID", save.accountId, kAnyNumber);
    object.field("currentDiamond", save.diamonds);
    object.field("currentGold", save.gold);
    object.field("rebirth", save.freeRevives);
    object.field("soundState", save.soundOn);
    object.field("isOpenKey", save.buttonControls);
    object.field("isTeachingOneEnd", save.teachingOneEnded);
    object.field("PlotIndex", save.plotIndex);
    object.field("TeachingIndex", save.tutorialStep, {1, static_cast<int>(TutorialStep::Finished)});
    object.field("SkillIndex", save.skillTutorialStep, {1});
    object.field("noKeyTeaching", save.noKeyTeaching);
    object.field("showMissionId", save.currentMissions);
    object.field("passNum", save.stagesCleared);
    object.field("consumeDiamond", save.diamondsSpent);
    object.field("rechargeDiamond", save.diamondsRecharged);
    object.field("sword", save.swords);
    object.field("rod", save.rods);
    object.field("star", save.starsEarned);
    object.field("yday", save.dayOfYear);
    object.equipment("equipVector", save);
    object.field("itemVector", save.items);
    object.gems("gemVector", save);
    object.field("chipVector", save.chips);
    // The skills belong to a HeroSave in memory, but in the file they stand in "gamedata", not
    // with the rest of the hero in "property".
    for (HeroId hero : kHeroIds) object.field(kSkillKeys[indexOf(hero)], save.heroes[indexOf(hero)].skills);
    visitWorldMap(object.child("WorldMap"), save);
}

template <class Visitor, class Hero>
void visitHero(Visitor&& object, Hero& hero) {
    object.field("equipIDArray", hero.equipIds, kSlotContent);
    object.field("equipMarkIDArray", hero.equipMarkIds, kSlotContent);
    object.field("gemIDArray", hero.gemIds, kSlotContent);
    object.field("currentStarLevel", hero.starLevel, {1, kMaxStarLevel});
    object.field("currentBadgeLevel", hero.badgeLevel);
    object.field("currentLevel", hero.level, {1, kMaxLevel});
    // The bound depends on the level, so "currentLevel" has to be visited first. In the other
    // order, experience would be cut to what a hero of level 1 can hold.
    object.field("currentExp", hero.exp, {0, expToLeaveLevel(hero.level)});
    object.field("currentSkillPoints", hero.skillPoints, {0, kMaxSkillPoints});
}

template <class Visitor, class Save>
void visitSave(Visitor&& root, Save& save) {
    visitGameData(root.child("gamedata"), save);
    auto heroes = root.child("property");
    for (HeroId hero : kHeroIds) visitHero(heroes.child(kHeroKeys[indexOf(hero)]), save.heroes[indexOf(hero)]);
}

/// Takes from one object whatever is usable; the rest reads as absent. Only a hero's skills keep the level that a new
/// skill has.
class Reader {
public:
    // Only a reference is kept, so the document must outlive the Reader.
    explicit Reader(const Json& object) : object_(object) {}

    Reader child(std::string_view key) const { return Reader(object_[key]); }

    template <class Value>
    void field(std::string_view key, Value& value, Range range = {}) const {
        read(object_[key], value, range);
    }

    void gems(std::string_view key, SaveData& save) const { field(key, save.gems); }

    void equipment(std::string_view key, SaveData& save) const {
        // A new SaveData already owns the starting weapons, which would otherwise be added to
        // those in the file.
        save.equipment.clear();
        for (const Json& entry : object_[key].items()) {
            // The place is taken before the entry is judged. An entry without a usable id stays a
            // hole, and the pieces after it keep the index at which the Writer looks for them.
            auto& piece = save.equipment.emplace_back();
            if (isWholeNumber(entry["ID"])) visitPiece(Reader(entry), piece.emplace());
        }
    }

private:
    // Other writers of JSON may give a whole number as 10001.0, and it is the same number.
    static bool isWholeNumber(const Json& json) {
        return json.isInt() || (json.isNumber() && json.asDouble() == std::trunc(json.asDouble()));
    }

    static void read(const Json& json, int& value, Range range) {
        // Clamped while still a double, since converting one that does not fit an int is
        // undefined. With a range of 1 to 10, 1e12 becomes 10, 0 becomes 1 and 3.7 becomes 3.
        value = static_cast<int>(std::clamp<double>(json.asDouble(), range.min, range.max));
    }
    static void read(const Json& json, bool& value, Range) { value = json.asBool(); }
    static void read(const Json& json, std::string& value, Range) { value = json.asString(); }

    static void read(const Json& json, StageEntry& stage, Range) {
        // A stage is the pair [open, stars], and only a 1 in the first place opens it.
        stage.open = json[0].asInt() == 1;
        read(json[1], stage.stars, {0, kMaxStageStars});
    }

    template <class Value, std::size_t Size>
    static void read(const Json& json, std::array<Value, Size>& values, Range range) {
        // Goes by the size of the array in memory, so surplus values in the file are not read.
        for (std::size_t i = 0; i < Size; ++i) read(json[i], values[i], range);
    }

    static void read(const Json& json, std::deque<StackEntry>& stacks, Range range) {
        // Drops the potions of a new game, or each load would bring back those already used up.
        stacks.clear();
        for (const Json& entry : json.items()) {
            if (entry[0].asInt() < 1) continue;
            int count = 0;
            read(entry[1], count, range);
            // Entries that repeat an id are merged: [5, 3] and [5, 4] become one stack of 7. Later
            // lookups by id stop at the first match and would miss a second stack.
            StackEntry& stack = entryFor(stacks, entry[0].asInt());
            stack.count = saturate(stack.count + count);
        }
    }

    static void read(const Json& json, std::deque<SkillEntry>& skills, Range) {
        // Unlike the stacks, this list is not cleared, so a starting skill that the file lacks is
        // still there at level 1. If the file holds only [110001, 4], the first hero's first skill
        // gets level 4 and the others stay. For a repeated id the last level counts.
        for (const Json& entry : json.items()) {
            if (entry[0].asInt() >= 1) read(entry[1], entryFor(skills, entry[0].asInt()).level, {1});
        }
    }

    const Json& object_;
};

/// Stores values in one object, each in the place that it already has there.
class Writer {
public:
    explicit Writer(Json& object) : object_(object) {}

    Writer child(std::string_view key) { return Writer(object_.edit(key)); }

    template <class Value>
    void field(std::string_view key, const Value& value, Range = {}) {
        object_.set(key, toJson(value));
    }

    void gems(std::string_view key, const SaveData& save) {
        Json& entries = object_.set(key, Json::array());
        // The third number is how many are not in a socket: 5 owned with 2 socketed gives [id, 5,
        // 3]. It is derived on each write and not read back.
        for (const auto& [id, count] : save.gems) entries.push(Json::array({id, count, count - save.socketed(id)}));
    }

    void equipment(std::string_view key, const SaveData& save) {
        // Entries are edited in place rather than rebuilt, so members of a piece that `visitPiece`
        // does not name can stay. This relies on entry i of the file being piece i in memory.
        std::vector<Json>& entries = object_.edit(key).editItems();
        entries.resize(save.equipment.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (const auto& piece = save.equipment[i]) {
                // Derived from the heroes' slots for the file alone; the Reader takes no notice of
                // it.
                entries[i].set("isVisible", !save.isWorn(*piece));
                visitPiece(Writer(entries[i]), *piece);
            } else {
                // Overwrites whatever piece stood here, so that one that is gone does not return
                // on the next load.
                entries[i] = Json();
            }
        }
    }

private:
    static Json toJson(const StackEntry& stack) { return Json::array({stack.id, stack.count}); }
    static Json toJson(const SkillEntry& skill) { return Json::array({skill.id, skill.level}); }
    static Json toJson(const StageEntry& stage) { return Json::array({stage.open ? 1 : 0, stage.stars}); }

    template <class Value>
    static Json toJson(const Value& value) {
        // What Json can hold directly is passed on; anything else is taken for a list and
        // converted element by element. The overloads above catch the entry types, which are
        // neither.
        if constexpr (std::is_constructible_v<Json, Value>) {
            return value;
        } else {
            Json list = Json::array();
            for (const auto& element : value) list.push(toJson(element));
            return list;
        }
    }

    Json& object_;
};

void separateTwinPieces(SaveData& save) {
    std::set<std::pair<int, int>> seen;
    for (auto& piece : save.equipment) {
        // The first of the twins keeps its mark, so a slot that names it stays valid. Two pieces
        // 10001 with mark 0 end up with marks 0 and 2. A fresh mark exceeds those of all pieces
        // with that id, including later ones, so it need not be added to `seen`.
        if (piece && !seen.emplace(piece->id, piece->markId).second) piece->markId = save.freshMark(piece->id);
    }
}

void emptySlotsOfUnownedGoods(SaveData& save, HeroSave& hero) {
    for (std::size_t slot = 0; slot < hero.equipIds.size(); ++slot) {
        // Id and mark must both match one owned piece. Otherwise the two are emptied together, so
        // no slot is left half filled.
        if (std::ranges::none_of(save.equipment,
                                 [&](const auto& piece) { return piece && hero.wears(*piece, slot); })) {
            hero.equipIds[slot] = hero.equipMarkIds[slot] = kEmptySlot;
        }
    }
    for (int& id : hero.gemIds) {
        const auto gems = std::ranges::find(save.gems, id, &StackEntry::id);
        // Counts the sockets of both heroes anew for each socket, so `hero` must be one of
        // `save.heroes`. With one gem owned and each hero holding it, the count is 2 and the first
        // hero's socket is emptied; the count is then 1 and the second hero keeps the gem.
        if (gems == save.gems.end() || gems->count < save.socketed(id)) id = kEmptySlot;
    }
}

// Members and items may be added, but none may change or go.
bool holdsAll(const Json& after, const Json& before) {
    if (before.isObject()) {
        return after.isObject() && std::ranges::all_of(before.members(), [&](const Json::Member& member) {
                   // Members are matched by key, so their order does not matter.
                   const Json* kept = after.find(member.key);
                   return kept && holdsAll(*kept, member.value);
               });
    }
    if (before.isArray()) {
        // Items are matched by position. A gem saved as [id, 5] may grow to [id, 5, 3], but a
        // shorter list has lost something.
        if (!after.isArray() || after.size() < before.size()) return false;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!holdsAll(after[i], before[i])) return false;
        }
        return true;
    }
    return after == before;
}

}  // namespace

std::optional<SaveData> readSave(const Json& document) {
    // Without both sections the document does not count as a save. Anything missing further down
    // is tolerated.
    if (!document["gamedata"].isObject() || !document["property"].isObject()) return std::nullopt;
    SaveData save;
    visitSave(Reader(document), save);
    separateTwinPieces(save);
    for (HeroSave& hero : save.heroes) emptySlotsOfUnownedGoods(save, hero);
    // Opened whatever the file says, so that the map has a stage to start from.
    save.stage({})->open = true;
    return save;
}

// `document` should be the one that the save was read from, or an empty one for a new game; what
// it holds beyond the layout is carried along.
void writeSave(const SaveData& save, Json& document) {
    visitSave(Writer(document), save);
}

// True as well when reading clamped a number, merged stacks or emptied a slot, because the
// rewritten value then differs from the one in the file.
bool rewritingLoses(const SaveData& save, const Json& document) {
    Json rewritten = document;
    writeSave(save, rewritten);
    return !holdsAll(rewritten, document);
}

}  // namespace velmora
