#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "data/types.h"

// The save in typed form; the initial values are those of a new game. Only src/data touches it.
// Goods and skills point at their entries, so those lists are deques and never shrink.

namespace velmora {

inline constexpr int kEmptySlot = -1;

struct EquipEntry {
    int id = 0;
    int markId = 0;
    int level = 0;
    int count = 1;
    int effectId = 0;
    int effectValue = 0;

    bool operator==(const EquipEntry&) const = default;
};

struct StackEntry {
    int id = 0;
    int count = 0;

    bool operator==(const StackEntry&) const = default;
};

struct SkillEntry {
    int id = 0;
    int level = 1;

    bool operator==(const SkillEntry&) const = default;
};

struct StageEntry {
    bool open = false;
    int stars = 0;

    bool operator==(const StageEntry&) const = default;
};

/// The entry with this id in a list of stacks or skills, appended if there is none.
template <class Entry>
Entry& entryFor(std::deque<Entry>& entries, int id) {
    for (Entry& entry : entries) {
        if (entry.id == id) return entry;
    }
    return entries.emplace_back(Entry{.id = id});
}

struct HeroSave {
    using Slots = std::array<int, 3>;

    Slots equipIds{kEmptySlot, kEmptySlot, kEmptySlot};
    Slots equipMarkIds{kEmptySlot, kEmptySlot, kEmptySlot};
    Slots gemIds{kEmptySlot, kEmptySlot, kEmptySlot};
    int starLevel = 1;
    int badgeLevel = 0;
    int level = 1;
    int exp = 0;
    int skillPoints = 0;
    std::deque<SkillEntry> skills;

    bool wears(const EquipEntry& piece, std::size_t slot) const {
        return equipIds[slot] == piece.id && equipMarkIds[slot] == piece.markId;
    }

    bool operator==(const HeroSave&) const = default;
};

struct SaveData {
    using AreaEntries = std::array<std::array<StageEntry, kStagesPerArea>, kDifficulties.size()>;

    SaveData();

    std::string playerName = "Player";
    int accountId = 0;
    int diamonds = 100;
    int gold = 1000;
    int freeRevives = 3;
    bool soundOn = true;
    bool buttonControls = true;

    bool teachingOneEnded = false;
    int plotIndex = 1;
    int tutorialStep = 1;
    int skillTutorialStep = 1;
    bool noKeyTeaching = false;

    std::array<int, kMissionChainCount> currentMissions{1, 1, 1, 1, 1, 1, 1, 1};
    int stagesCleared = 0;
    int diamondsSpent = 0;
    int diamondsRecharged = 0;
    int swords = 0;
    int rods = 0;
    int starsEarned = 0;
    int dayOfYear = 0;  ///< Of the last daily reset.

    /// A piece that is gone leaves a hole, so the others keep their places in the file.
    std::deque<std::optional<EquipEntry>> equipment;
    std::deque<StackEntry> items{
        {kHpPotionId, 20}, {kMpPotionId, 20}, {itemIdOf(BattleItem::Experience), 10}, {kTransformPotionId, 5}};
    std::deque<StackEntry> gems;
    std::deque<StackEntry> chips;

    int currentDifficulty = 1;
    int currentArea = 1;
    std::array<AreaEntries, kAreaCount> stages{};

    std::array<HeroSave, kHeroIds.size()> heroes;

    /// Null for a stage outside the world map.
    StageEntry* stage(const StageId& id);
    bool isWorn(const EquipEntry& piece) const;
    /// A mark that no owned piece of this id has.
    int freshMark(int equipId) const;
    /// How many of a gem sit in the two heroes' sockets.
    int socketed(int gemId) const;

    bool operator==(const SaveData&) const = default;
};

}  // namespace velmora
